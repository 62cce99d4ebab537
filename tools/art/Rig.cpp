/*
 * Reads a rig line by line and bakes its animations into frames of placed pieces. read splits each
 * file into words, and readLine files them under skeletons, motions and figures, which later lines
 * look up by name, so a thing must be declared before the line that uses it. An animation line
 * samples its motions at even steps; for each step poseFrame places every cutout by the pose that
 * poseBone gathers from its bone and that bone's parents.
 */
#include "tools/art/Rig.h"

#include "tools/art/FileBytes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <sstream>

namespace art {
namespace {

using engine::AnimationSet;

template <class Map>
auto& named(Map& map, const std::string& name) {
    const auto found = map.find(name);
    if (found == map.end())
        throw std::runtime_error("nothing is named \"" + name + '"');
    return found->second;
}

/// A bone with everything that it inherits.
struct PosedBone {
    cairo_matrix_t matrix{1, 0, 0, -1, 0, 0}; ///< From the drawing (y down) to the game (y up).
    double opacity = 1, red = 1, green = 1, blue = 1;
};

// Climbs to the root first and then applies this bone's own pose on top, so movement, opacity and
// tint pass from parent to child. The empty name stands above every root and ends the climb.
PosedBone poseBone(const Figure& figure, const std::string& name, const std::vector<const Motion*>& motions,
                   double time, std::size_t depth = 0) {
    if (name.empty())
        return {};
    // A sound chain visits each bone at most once, so a greater depth than there are bones means a
    // loop, which would otherwise recurse without end.
    if (depth > figure.bones.size())
        throw std::runtime_error("bone \"" + name + "\" hangs from itself");
    const Figure::Bone& bone = named(figure.bones, name);
    Pose pose;
    for (const Motion* motion : motions)
        motion->apply(name, time, pose);

    PosedBone posed = poseBone(figure, bone.parent, motions, time, depth + 1);
    // Cairo applies the last call to a point first: pivot to the origin, scale, rotate, then back
    // to the pivot plus the offset. With the pivot at (10, 20) and scaleX 2, the point (12, 20)
    // goes to (14, 20), and the root's flip makes that (14, -20).
    cairo_matrix_translate(&posed.matrix, bone.pivotX + pose.x, bone.pivotY + pose.y);
    cairo_matrix_rotate(&posed.matrix, pose.rotate * std::numbers::pi / 180);
    cairo_matrix_scale(&posed.matrix, pose.scaleX, pose.scaleY);
    cairo_matrix_translate(&posed.matrix, -bone.pivotX, -bone.pivotY);
    // A hidden bone shows only while a motion keys its opacity. The zero is inherited, so its
    // children vanish with it.
    posed.opacity *= bone.hidden && !pose.opacityKeyed ? 0 : pose.opacity;
    posed.red *= pose.red, posed.green *= pose.green, posed.blue *= pose.blue;
    return posed;
}

std::vector<AnimationSet::Piece> poseFrame(const Figure& figure, const std::vector<const Motion*>& motions,
                                           double time) {
    const auto byte = [](double share) {
        return std::uint8_t(std::lround(std::clamp(share, 0.0, 1.0) * 255));
    };
    std::vector<AnimationSet::Piece> pieces;
    for (const auto& [bone, cell, rest, additive] : figure.cutouts) {
        const PosedBone posed = poseBone(figure, bone, motions, time);
        cairo_matrix_t m;
        // The rest matrix acts first, then the bone's.
        cairo_matrix_multiply(&m, &rest, &posed.matrix);
        // Pieces whose opacity rounds to 0 are left out, so frames of one clip can differ in
        // length.
        if (byte(posed.opacity) > 0)
            pieces.push_back({std::uint16_t(cell.left), std::uint16_t(cell.top), std::uint16_t(cell.width),
                              std::uint16_t(cell.height), float(m.xx), float(m.yx), float(m.xy), float(m.yy),
                              float(m.x0), float(m.y0), byte(posed.red), byte(posed.green), byte(posed.blue),
                              byte(posed.opacity), additive});
    }
    return pieces;
}

} // namespace

Rig::Rig(const std::filesystem::path& file, Library& library) : library_(library) {
    read(file);
}

void Rig::read(const std::filesystem::path& file) {
    // The path is noted before reading, so a file included twice, or one that includes itself, is
    // read once. Normalizing makes "a/../b.rig" and "b.rig" the same entry.
    if (!sources_.insert(file.lexically_normal()).second)
        return;
    std::istringstream lines(readFile(file));
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        std::istringstream text(line.substr(0, line.find("//")));
        const Words words{std::istream_iterator<std::string>(text), {}};
        try {
            if (!words.empty())
                readLine(words, file);
        } catch (const std::exception& error) {
            // An error in an included file passes through here once per level, so the message
            // lists each including line before the faulty one.
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
        }
    }
}

void Rig::readLine(const Words& words, const std::filesystem::path& file) {
    const std::string& keyword = words[0];
    if (keyword == "include") {
        read(file.parent_path() / words.at(1));
    } else if (keyword == "skeleton") {
        // Naming a skeleton again reopens it, whereas a second motion of the same name is refused.
        // The pointer stays valid because a map does not move its elements when others are added.
        openSkeleton_ = &skeletons_[words.at(1)];
    } else if (keyword == "motion") {
        const auto [motion, isNew] = motions_.try_emplace(words.at(1), std::stod(words.at(2)));
        if (!isNew)
            throw std::runtime_error("there is already a motion of this name");
        openMotion_ = &motion->second;
    } else if (keyword == "figure") {
        Figure figure(library_.assemble(words.at(3)), named(skeletons_, words.at(2)));
        // The sheet is copied out before the figure is moved away, and its number is its index in
        // the list: 0 for the first.
        set_.sheets.push_back(figure.sheetPng);
        figures_.try_emplace(words.at(1), std::move(figure), set_.sheets.size() - 1);
    } else if (keyword == "animation") {
        addAnimation(words);
    } else if (openSkeleton_ && keyword.ends_with(':')) {
        // `hips: chest leg` stores "hips" under both "chest" and "leg".
        for (auto child = words.begin() + 1; child != words.end(); ++child)
            (*openSkeleton_)[*child] = keyword.substr(0, keyword.size() - 1);
    } else if (openMotion_) {
        openMotion_->addTrack(words);
    } else {
        throw std::runtime_error("cannot understand \"" + keyword + '"');
    }
}

void Rig::addAnimation(const Words& words) {
    const auto& [figure, sheet] = named(figures_, words.at(2));
    // The first motion alone sets the length; a shorter one after it repeats, and a longer one is
    // cut off.
    const double seconds = named(motions_, words.at(3)).seconds();
    std::vector<const Motion*> motions;
    for (auto name = words.begin() + 3; name != words.end(); ++name)
        motions.push_back(&named(motions_, *name));

    auto& clip = set_.clips.emplace_back(AnimationSet::Clip{words[1], sheet});
    // At least 1, so that the division below is defined even for a very short motion. Both ends
    // are sampled, which makes last + 1 frames, the final one at exactly `seconds`.
    const long last = std::max(1L, std::lround(seconds * AnimationSet::framesPerSecond));
    for (long frame = 0; frame <= last; ++frame)
        clip.frames.push_back(poseFrame(figure, motions, seconds * (double(frame) / double(last))));
}

} // namespace art
