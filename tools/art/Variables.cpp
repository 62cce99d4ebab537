/*
 * Keeps custom properties and writes their values into style text. declare substitutes before it
 * stores, so stored values hold no var( of their own and later changes to a variable do not reach
 * those made from it. substitute asks valueOf for each reference, which tries the declared value,
 * then a tone mixed from a base colour, then the fallback.
 */
#include "tools/art/Variables.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

namespace art {
namespace {

/// Light is warm and shade leans to the plum of the outlines.
constexpr struct Tone {
    std::string_view suffix;
    std::uint32_t towards;
    double share;
} tones[] = {{"-light", 0xfffbe8, 0.35}, {"-shade", 0x3d2059, 0.22}, {"-deep", 0x2e1745, 0.45}};

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// Mixes each channel separately. "#000000" with "-shade" takes 0.22 of 61, 32 and 89, which rounds
// to 13, 7 and 20: "#0d0714".
std::string toned(const std::string& colour, const Tone& tone) {
    const std::uint32_t base = parseColour(colour);
    std::string result = "#";
    for (const int shift : {16, 8, 0})
        result += fmt::format(
            "{:02x}", std::lround(std::lerp(base >> shift & 255, tone.towards >> shift & 255, tone.share)));
    return result;
}

} // namespace

std::uint32_t parseColour(std::string colour) {
    // "#1af" becomes "#11aaff". The first character is carried over unchecked, for the test below
    // to judge.
    if (colour.size() == 4)
        colour = {colour[0], colour[1], colour[1], colour[2], colour[2], colour[3], colour[3]};
    if (colour.size() != 7 || colour[0] != '#')
        throw std::runtime_error("not a #rrggbb colour: " + colour);
    return static_cast<std::uint32_t>(std::stoul(colour.substr(1), nullptr, 16));
}

std::string Variables::declare(std::string_view style) {
    std::string rest;
    std::istringstream declarations{std::string(style)};
    for (std::string declaration; std::getline(declarations, declaration, ';');) {
        // Names declared earlier in the same style can already be used here, but not those that
        // follow.
        declaration = substitute(trimmed(declaration));
        const auto colon = declaration.find(':');
        if (declaration.starts_with("--"))
            values_[trimmed(declaration.substr(0, colon))] = trimmed(declaration.substr(colon + 1));
        else if (!declaration.empty())
            rest += declaration + ';';
    }
    return rest;
}

void Variables::declareDefaults(std::string_view style) {
    // Working on a copy lets the defaults refer to values in force; merge then moves over only the
    // names that are missing here.
    Variables defaults = *this;
    defaults.declare(style);
    values_.merge(defaults.values_);
}

std::string Variables::substitute(std::string text) const {
    // From the right, so that a variable inside a fallback is replaced first.
    for (std::size_t start; (start = text.rfind("var(")) != std::string::npos;) {
        // The rightmost var( has no other inside it, so the first bracket after it is its own.
        // `var(--a, var(--b, #fff))` with neither defined becomes `var(--a, #fff)` and then
        // `#fff`.
        const auto end = text.find(')', start);
        if (end == std::string::npos)
            throw std::runtime_error("unclosed var( in " + text);
        text.replace(start, end - start + 1, valueOf(text.substr(start + 4, end - start - 4)));
    }
    return text;
}

std::string Variables::valueOf(const std::string& reference) const {
    const auto comma = reference.find(',');
    const std::string name = trimmed(reference.substr(0, comma));
    if (const auto found = values_.find(name); found != values_.end())
        return found->second;
    // Reached only when the full name has no value, so a declared `--skin-shade` wins over the
    // tone derived from `--skin`.
    for (const Tone& tone : tones)
        if (name.ends_with(tone.suffix))
            if (const auto base = values_.find(name.substr(0, name.size() - tone.suffix.size()));
                base != values_.end())
                return toned(base->second, tone);
    if (comma == std::string::npos)
        throw std::runtime_error("undefined variable " + name);
    // Only the first comma separates, so a fallback may contain commas itself.
    return trimmed(reference.substr(comma + 1));
}

} // namespace art
