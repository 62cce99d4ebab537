/*
 * Reads an XML property list into emitter settings and works out how long they last. `parse` walks
 * the `emitters` array and builds an emitter from each dictionary in it; missing keys fall back to
 * defaults, so a sparse entry still loads. Count and life are limited here because the drawing
 * code divides by them. A list that cannot be parsed or has no emitters gives no definition.
 */
#include "engine/render/ParticleDefinition.h"

#include "engine/core/Assets.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

using Emitter = ParticleDefinition::Emitter;
using Tint = ParticleDefinition::Tint;

/// A `<dict>` of a property list.
struct Dictionary {
    pugi::xml_node node;

    // A property list puts a value right after its key, so the value is the key's next sibling.
    // The first of equal keys wins; a missing one gives a null node, which reads as empty.
    pugi::xml_node operator[](const std::string& key) const {
        for (const auto entry : node.children("key"))
            if (entry.child_value() == key)
                return entry.next_sibling();
        return {};
    }
    float number(const std::string& key, float fallback = 0) const {
        const float value = (*this)[key].text().as_float(fallback);
        // The comparison is false for NaN and infinity too, so these also give the fallback.
        return std::abs(value) < 1e5f ? value : fallback;
    }
    // A boolean is an element named `true` or `false`, not text; a missing key counts as false.
    bool flag(const std::string& key) const { return (*this)[key].name() == std::string_view("true"); }
    ParticleDefinition::Spread spread(const std::string& key, float fallback = 0) const {
        return {number(key, fallback), number(key + "Variance")};
    }
    /// Reads "#rrggbbaa".
    Tint tint(const std::string& key, Tint fallback) const {
        const std::string text = (*this)[key].child_value();
        // "#ff8000c0" gives 255, 128, 0 and 192. Text of another length leaves the fallback.
        if (text.size() == 9)
            for (std::size_t i = 0; i < 4; ++i)
                fallback[i] =
                    static_cast<float>(std::strtol(text.substr(1 + 2 * i, 2).c_str(), nullptr, 16) & 255);
        return fallback;
    }
};

Emitter readEmitter(const Dictionary& keys, Assets& assets) {
    Emitter emitter{
        .texture = &assets.picture(keys["texture"].child_value()),
        .additive = keys.flag("additive"),
        .prewarm = keys.flag("prewarm"),
        .alignToMotion = keys.flag("alignToMotion"),
        .count = std::clamp(static_cast<int>(keys.number("count", 1)), 1, 2000),
        .delay = keys.number("delay"),
        .duration = keys.number("duration"),
        .radius = keys.number("radius"),
        .drag = keys.number("drag"),
        .gravityX = keys.number("gravityX"),
        .gravityY = keys.number("gravityY"),
        .endSize = keys.number("endSize", keys.number("startSize", 16)),
        .life = keys.spread("life", 1),
        .x = keys.spread("x"),
        .y = keys.spread("y"),
        .angle = keys.spread("angle"),
        .speed = keys.spread("speed"),
        .startSize = keys.spread("startSize", 16),
        .rotation = keys.spread("rotation"),
        .spin = keys.spread("spin"),
        .startColor = keys.tint("startColor", {255, 255, 255, 255}),
    };
    emitter.life.value = std::max(emitter.life.value, 0.01f);
    // With a variance no larger than the value, a picked life cannot be negative.
    emitter.life.variance = std::clamp(emitter.life.variance, 0.f, emitter.life.value);
    // Order matters: the end colour defaults to the start, then the middle to 30 percent of the
    // way between them, so 0 and 100 give 30.
    emitter.endColor = keys.tint("endColor", emitter.startColor);
    for (std::size_t i = 0; i < 4; ++i)
        emitter.middleColor[i] =
            std::lerp(emitter.startColor[i], emitter.endColor[i], ParticleDefinition::middleAge);
    emitter.middleColor = keys.tint("middleColor", emitter.middleColor);
    return emitter;
}

} // namespace

std::optional<ParticleDefinition> ParticleDefinition::parse(std::string_view xml, Assets& assets) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return std::nullopt;
    ParticleDefinition definition;
    for (const auto entry : Dictionary{document.child("plist").child("dict")}["emitters"].children("dict"))
        definition.emitters.push_back(readEmitter({entry}, assets));
    return definition.emitters.empty() ? std::nullopt : std::optional(std::move(definition));
}

float ParticleDefinition::lifetime() const {
    float longest = 0;
    for (const Emitter& emitter : emitters) {
        // A delay of 1, a duration of 2 and a life of 3 with variance 0.5 make 6.5 seconds.
        const float emitting = emitter.isEndless() ? INFINITY : emitter.delay + emitter.duration;
        longest = std::max(longest, emitting + emitter.life.value + emitter.life.variance);
    }
    return longest;
}

} // namespace engine
