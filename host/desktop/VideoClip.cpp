/*
 * Builds the trailer as one node on the overlay: a fight for the first 3.4 seconds, then the
 * title, and a bar that counts down. playVideoClip sets everything up at once, and the overlay's
 * clock then plays it. Nodes that move or animate go in through Overlay::place, which gives them
 * that clock; still ones are simply added.
 */
#include "host/desktop/VideoClip.h"

#include "Classes/app/Fonts.h"
#include "Classes/app/Localize.h"
#include "Classes/common/Engine.h"

#include <fmt/format.h>

namespace vortanel::desktop {
namespace {

constexpr int clipSeconds = 5;
constexpr float barHeight = 76;
constexpr float titleTime = 3.4f;
constexpr Color plum{27, 16, 44}, gold{255, 201, 60};

/// The hero cuts down three zombies, each under a line of the sales pitch.
struct Victim {
    // Also the prefix of the animations' names: "zombie02" plays "zombie02/stance" and
    // "zombie02/dead", on a player made for "zombie01" like the others.
    const char* kind;
    Vec2 position;
    // Seconds into the clip at which the zombie falls. It must be at least 0.6, as the hero's leap
    // is scheduled that much earlier.
    float strikeTime;
    LocalizedText pitch;
};
constexpr Victim victims[] = {
    {"zombie01", {250, 790}, 0.6f, {"一位勇士。", "One hero.", "勇者、ひとり。"}},
    {"zombie02", {350, 850}, 1.55f, {"一根手指。", "One finger.", "指、いっぽん。"}},
    {"zombie03", {450, 910}, 2.5f, {"绝对没有丧尸。", "Definitely no zombies.", "ゾンビは出ません。"}},
};

void addFight(Overlay& overlay, Node& clip) {
    const Size screen = overlay.size();
    const auto field = overlay.place(clip, Sprite::create("stage_01.png"), screen.center());
    field->setAnchor({0.5f, 0.68f});
    field->setScale(1.3f);
    field->run({act::scaleTo(titleTime, 1.45f)});

    const auto band =
        clip.add(ColorLayer::create(plum, {screen.width, 110}, 215), {0, screen.height * 0.08f});
    const auto pitch = band->add(Label::create("", {.font = fonts::bold, .size = 46}), band->size().center());
    // The hero gets depth 3 and the zombies 2, 1 and 0, so he stands before them all, and each
    // later one, placed higher up, behind the one before.
    int depth = std::size(victims);
    const auto hero = overlay.place(*field, AnimationPlayer::create("brave"), {150, 730}, depth);
    hero->playForever("brave_stance/stance");

    for (const Victim& victim : victims) {
        const auto zombie =
            overlay.place(*field, AnimationPlayer::create("zombie01"), victim.position, --depth);
        zombie->playForever(fmt::format("{}/stance", victim.kind));
        // The three steps run after addFight has returned, so they hold copies of the node
        // references and of the victim.
        const auto leap = [=] {
            pitch->setText(Localize::localize(victim.pitch));
            // Waiting 0.3 s and moving 0.2 s brings the hero there just as the swing starts, 0.1 s
            // before the strike. For the first victim the leap, swing and fall come at 0, 0.5 and
            // 0.6 s.
            hero->run({act::wait(0.3f), act::moveTo(0.2f, victim.position - Vec2{92, 30}, ease::out(2))});
        };
        const auto swing = [=] { hero->playOnce("brave_attack01/atk"); };
        const auto fall = [=] {
            playSound("se_brave.mp3");
            zombie->playOnce(fmt::format("{}/dead", victim.kind));
        };
        clip.timeline()
            .at(victim.strikeTime - 0.6f, leap)
            .at(victim.strikeTime - 0.1f, swing)
            .at(victim.strikeTime, fall);
    }
}

void addTitle(Overlay& overlay, Node& clip) {
    const auto title = overlay.place(clip, Sprite::create("splash.png"), overlay.size().center());
    // A title 1200 high on a screen of 960 gets an anchor of 0.55, which lowers it by 60, a
    // quarter of what does not fit. At equal heights the anchor stays 0.5.
    title->setAnchor(
        {0.5f, 0.5f + (1 - overlay.height() / title->height()) / 4}); // Keeps the logo clear of the bar.
    title->setOpacity(0);
    title->setScale(1.3f);
    // Separate runs, so that the fade and the shrinking go side by side from 3.4 s. The longer one
    // ends at 4.2 s, before the clip does.
    title->run({act::wait(titleTime), act::fadeTo(0.25f, 255)});
    title->run({act::wait(titleTime), act::scaleTo(0.8f, 1, ease::expoOut())});
}

/// The countdown, the progress line and the cross that closes the clip.
void addTopBar(Overlay& overlay, Node& clip) {
    const Size screen = overlay.size();
    const auto bar =
        clip.add(ColorLayer::create(plum, {screen.width, barHeight}), {0, screen.height - barHeight});
    const auto progress =
        overlay.place(*bar, ColorLayer::create(gold, {screen.width, 5}), {-screen.width, 0});
    progress->run({act::moveTo(clipSeconds, {0, 0})});

    const auto countdown =
        bar->add(Label::create("", {.font = fonts::regular, .size = 26, .anchor = anchor::left}),
                 {24, barHeight / 2 + 2});
    // Seconds 0 to 4 show 5 down to 1; the clip ends at 5, so a 0 is never set.
    for (int second = 0; second < clipSeconds; ++second)
        clip.after(static_cast<float>(second), [=] {
            const auto wording =
                Localize::localize("{} 秒后获得奖励", "Reward in {} s", "報酬まであと {} 秒");
            countdown->setText(fmt::format(fmt::runtime(wording), clipSeconds - second));
        });

    const auto cross = bar->add(DrawNode::create(), {screen.width - barHeight / 2, barHeight / 2 + 2});
    cross->drawSegment({-13, -13}, {13, 13}, 2, engine::white);
    cross->drawSegment({-13, 13}, {13, -13}, 2, engine::white);
}

} // namespace

Ref<Node> playVideoClip(Overlay& overlay, std::function<void()> onEnd) {
    const auto clip = overlay.place(overlay, ColorLayer::create(plum, overlay.size()));
    addFight(overlay, *clip);
    addTitle(overlay, *clip);
    addTopBar(overlay, *clip);
    clip->after(clipSeconds, std::move(onEnd));
    return clip;
}

// The square at the bar's right end, around the cross: on a screen of 640 by 960 it runs from
// (564, 884) to the corner. Both it and the cross are placed by barHeight, so they move together.
engine::Rect videoCloseArea(Size screen) {
    return {{screen.width - barHeight, screen.height - barHeight}, {screen.width, screen.height}};
}

} // namespace vortanel::desktop
