/*
 * Parses a short text into keys sorted by age and interpolates between them. The constructor peels
 * the text from the outside in: the ease after the colon, then the keys between the arrows, then
 * each key's age and its upper bound. Evaluation first settles each key's own value by roll or
 * rank, then eases between the two keys around the age.
 */
#include "tools/effects/Curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

namespace effects {

namespace {

const std::map<std::string, double (*)(double)> eases = {
    {"", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"snap", [](double t) { return 1 - std::pow(1 - t, 4); }},
    {"wave", [](double t) { return (1 - std::cos(t * std::numbers::pi)) / 2; }},
};

} // namespace

Curve::Curve(std::string text) {
    const auto ease = eases.find(takeSuffix(text, ":"));
    if (ease == eases.end() || text.empty())
        throw std::runtime_error("missing value or unknown ease");
    ease_ = ease->second;

    auto keys = split(text, '>');
    // Keys without an age are spaced by position: in `0>20~40@.3>0` the ages are 0, 0.3 and 2 / 2
    // = 1. The minimum of 1 avoids 0 / 0 for a single key.
    const double lastKey = std::max(1.0, static_cast<double>(keys.size()) - 1);
    for (auto& key : keys) {
        const auto age = takeSuffix(key, "@");
        const bool ranked = key.find('|') != std::string::npos;
        const auto high = takeSuffix(key, ranked ? "|" : "~");
        // takeSuffix has already cut key down to its lower bound; without an upper one both bounds
        // are the same.
        keys_.push_back({age.empty() ? static_cast<double>(keys_.size()) / lastKey : parseNumber(age),
                         parseNumber(key), parseNumber(high.empty() ? key : high), ranked});
    }
    if (!std::ranges::is_sorted(keys_, {}, &Key::age))
        throw std::runtime_error("keys out of order in " + text);
}

double Curve::at(double age, double roll, double rank) const {
    const auto value = [&](const Key& key) { return std::lerp(key.low, key.high, key.ranked ? rank : roll); };
    // Finds the first key strictly later than age, so the divisor below is never zero. Two keys of
    // equal age make a jump, and the later one wins there.
    const auto next = std::ranges::upper_bound(keys_, age, {}, &Key::age);
    if (next == keys_.begin())
        return value(keys_.front());
    if (next == keys_.end())
        return value(keys_.back());
    const Key& last = next[-1];
    // The ease applies to each stretch between keys, not to the whole life. From 0 at age 0 to 30
    // at age 0.3, "out" gives 0.75 * 30 = 22.5 at age 0.15.
    return std::lerp(value(last), value(*next), ease_((age - last.age) / (next->age - last.age)));
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

std::string takeSuffix(std::string& text, std::string_view separator) {
    const auto place = text.find(separator);
    if (place == std::string::npos)
        return {};
    auto suffix = text.substr(place + separator.size());
    text.resize(place);
    return suffix;
}

double parseNumber(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so the end is checked too: "12x" is
    // refused.
    if (const auto read = std::from_chars(text.data(), end, number);
        read.ec != std::errc() || read.ptr != end)
        throw std::runtime_error("not a number: " + text);
    return number;
}

} // namespace effects
