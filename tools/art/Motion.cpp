/*
 * Parses track lines into keyframes and reads values back from them for a given moment. addTrack
 * resolves the names once, a channel to pointers to members of Pose and an ease to a plain
 * function, so playing needs no table. apply then picks out the tracks of one bone and combines
 * their values with what the pose already holds, which lets several motions be laid over one
 * another.
 */
#include "tools/art/Motion.h"

#include "tools/art/Variables.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace art {
namespace {

// Each takes the share of time passed between two keys and gives the share of the change. "back"
// overshoots: at 0.5 it gives 1 + 0.25 * 0.35, about 1.09. "step" holds the old value until the
// next key's own time.
const std::map<std::string, double (*)(double)> eases{
    {"smooth", [](double t) { return t * t * (3 - 2 * t); }},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"snap", [](double t) { return 1 - std::pow(1 - t, 4); }},
    {"back", [](double t) { return 1 + (t - 1) * (t - 1) * (2.7 * (t - 1) + 1.7); }},
    {"step", [](double) { return 0.0; }},
};

const std::map<std::string, std::vector<double Pose::*>> channels{
    {"x", {&Pose::x}},
    {"y", {&Pose::y}},
    {"rotate", {&Pose::rotate}},
    {"scale", {&Pose::scaleX, &Pose::scaleY}},
    {"scaleX", {&Pose::scaleX}},
    {"scaleY", {&Pose::scaleY}},
    {"opacity", {&Pose::opacity}},
    {"tint", {&Pose::red, &Pose::green, &Pose::blue}},
};

template <class Table>
const auto& lookUp(const Table& table, const std::string& name) {
    if (!table.contains(name))
        throw std::runtime_error("unknown word \"" + name + '"');
    return table.at(name);
}

/// A number, or one component of a colour.
double parseValue(const std::string& text, std::size_t component) {
    // For "#ff8000", component 1 shifts by 8 and gives 128 / 255, about 0.5. A plain number serves
    // every component alike.
    return text.starts_with('#') ? (parseColour(text) >> (16 - 8 * component) & 255) / 255.0
                                 : std::stod(text);
}

} // namespace

void Motion::addTrack(const std::vector<std::string>& words) {
    const auto dot = words[0].find('.');
    const auto& targets = lookUp(channels, words[0].substr(dot + 1));
    if (words.size() < 2)
        throw std::runtime_error("a track needs a key");
    for (std::size_t component = 0; component < targets.size(); ++component) {
        Track& track = tracks_.emplace_back(Track{words[0].substr(0, dot), targets[component]});
        for (auto word = words.begin() + 1; word != words.end(); ++word) {
            // A lone value such as "5" becomes "0:5", a constant.
            std::istringstream fields(word->find(':') == std::string::npos ? "0:" + *word : *word);
            std::string time, value, ease;
            std::getline(std::getline(std::getline(fields, time, ':'), value, ':'), ease);
            track.keys.push_back({std::stod(time), parseValue(value, component),
                                  lookUp(eases, ease.empty() ? "smooth" : ease)});
        }
        if (!std::ranges::is_sorted(track.keys, {}, &Key::time))
            throw std::runtime_error("keys out of order");
    }
}

// With `0:0 0.3:12:out`, time 0.15 is half the way, eased to 0.75, which gives 9. Keys may share a
// time: upper_bound passes all of them, so the last counts and the span divided by is never zero.
// addTrack guarantees at least one key.
double Motion::Track::valueAt(double time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end())
        return last.value;
    return std::lerp(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
}

void Motion::apply(const std::string& bone, double time, Pose& pose) const {
    // The exact end does not wrap, so a closing frame shows the motion's end and not its start.
    if (time > seconds_)
        time = std::fmod(time, seconds_);
    for (const Track& track : tracks_) {
        if (track.bone != bone)
            continue;
        // Channels that rest at 1 multiply and those that rest at 0 add, so the resting value
        // changes nothing.
        const bool isFactor = Pose{}.*track.channel == 1;
        double& value = pose.*track.channel;
        value = isFactor ? value * track.valueAt(time) : value + track.valueAt(time);
        pose.opacityKeyed |= track.channel == &Pose::opacity;
    }
}

} // namespace art
