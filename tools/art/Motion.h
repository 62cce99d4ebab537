#pragma once

#include <string>
#include <vector>

namespace art {

/// How one bone departs from its drawn place.
struct Pose {
    double x = 0, y = 0, rotate = 0, scaleX = 1, scaleY = 1;
    double opacity = 1, red = 1, green = 1, blue = 1;
    bool opacityKeyed = false;
};

/// Keyframes that any figure with bones of the same names can play.
class Motion {
public:
    explicit Motion(double seconds) : seconds_(seconds) {}

    /// Adds a line such as `head.rotate 0:0 0.3:12:out 1:0`, split into words.
    void addTrack(const std::vector<std::string>& words);
    double seconds() const { return seconds_; }
    /// Lays this motion over a bone's pose. It repeats when asked for a time past its end.
    void apply(const std::string& bone, double time, Pose& pose) const;

private:
    struct Key {
        double time, value;
        double (*ease)(double); ///< Of the way to this key.
    };
    struct Track {
        std::string bone;
        double Pose::*channel;
        std::vector<Key> keys;

        double valueAt(double time) const;
    };

    double seconds_;
    std::vector<Track> tracks_;
};

} // namespace art
