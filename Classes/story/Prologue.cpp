/*
 * Uncovers the prologue's text on timers, shows a caption after it, and then leads on to the alert
 * before the chat.
 */
#include "Classes/app/Fonts.h"
#include "Classes/story/EpisodeScene.h"

namespace vortanel {
namespace {

constexpr int pageZ = 10000;
constexpr LocalizedText presentDay{"时光流逝到了现代。",
                                   "With the passage of time,\nit has become present day.",
                                   "そして時は流れ、現代ー。"};

Ref<Label> createPage(std::string_view text) {
    return Label::create(text, {fonts::path(), 1.1f * u});
}

} // namespace

void EpisodeScene::rollPrologue(const std::string& text) {
    engine::log("さいしょ 2");
    const auto prologLabel = add(createPage(text), center(), pageZ);
    // The text stands still; a black layer over it sinks for 23 seconds and uncovers it from the
    // top. The page fades from 26 to 27, and the caption lasts from 28 to 32. onPrologueEnd waits
    // for the step's nextDelay, not for these timers.
    add(ColorLayer::create(engine::black, size()), {}, pageZ + 1)
        ->run({act::moveTo(23, {0, -winHeight - 6}), act::removeSelf()});

    after(26, [prologLabel] {
        engine::log("さいしょ 3");
        prologLabel->run({act::fadeTo(1, 0), act::removeSelf()});
    });
    after(28, [this] {
        const auto caption = add(createPage(Localize::localize(presentDay)), center(), pageZ);
        caption->setOpacity(0);
        caption->run({act::fadeTo(1, 255), act::wait(2), act::fadeTo(1, 0), act::removeSelf()});
    });
}

void EpisodeScene::onPrologueEnd() {
    audio().playMusic("bgm_main.mp3");
    onAlert1Btn();
}

} // namespace vortanel
