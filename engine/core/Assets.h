#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Files;
class Font;
class Picture;
struct AnimationLibrary;
struct ParticleDefinition;

/// Loads each asset once, by name. One that is absent or damaged is reported as missing and comes back empty.
class Assets {
public:
    explicit Assets(Files& files);
    ~Assets();

    const Picture& picture(std::string_view file);
    const ParticleDefinition& particles(std::string_view file);
    /// The animation set `name`, from the file "`name`.ssbp".
    const AnimationLibrary& animations(std::string_view name);
    /// A font named with `defineFont`, or a bitmap font's file.
    const Font& font(std::string_view name);

    /// Makes `name` stand for an installed outline font.
    void defineFont(std::string_view name, const std::string& family, bool bold);

    /// Asks for a picture to be made ready in a spare moment, ahead of its first use.
    void preload(const Picture& wanted);
    void preload(std::string_view file) { preload(picture(file)); }
    /// The next picture that `preload` asked for, or null.
    const Picture* takePreload();
    /// What `preload` asked for and is not yet taken, in order.
    const std::deque<const Picture*>& preloads() const { return preloads_; }
    /// Empties the queue that `preload` fills.
    void forgetPreloads() { preloads_.clear(); }
    /// Lets go of the pictures decoding ahead, or decoded and not yet drawn, that nobody has asked for since
    /// `round` of `Picture::beginAskingRound` began.
    void forgetPicturesAskedBefore(unsigned round);

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    template <class T>
    using Cache = std::unordered_map<std::string, std::shared_ptr<const T>, Hash, std::equal_to<>>;

    /// The contents of a file; empty when there is none.
    std::string read(std::string_view file);

    Files& files_;
    Cache<Picture> pictures_;
    Cache<ParticleDefinition> particles_;
    Cache<AnimationLibrary> animations_;
    Cache<Font> fonts_;
    std::deque<const Picture*> preloads_;
};

} // namespace engine
