/*
 * Shows the speech balloon of an episode: it grows to the width of the screen while its text
 * appears letter by letter. onFukidashiAdd and onFukidashiClose work on the balloon that
 * onEpisodeFukidashi made, so they have to come after it, and closing also needs the button.
 */
#include "Classes/app/Fonts.h"
#include "Classes/story/EpisodeScene.h"

namespace vortanel {
namespace {

constexpr float shrunk = 0.01f;

// A hundred letters take 1.5 seconds in Chinese, 2 in Japanese and 0.75 in other languages.
float secondsPerLetter() {
    switch (engine::language()) {
    case engine::Language::Chinese:
        return 0.015f;
    case engine::Language::Japanese:
        return 0.02f;
    default:
        return 0.0075f;
    }
}

/// Shows the letters one by one, with a blip for every other one.
void reveal(Label& label) {
    label.setOpacity(0);
    engine::log("{}", secondsPerLetter());
    for (std::size_t letter = 0; letter < label.letterCount(); ++letter) {
        // A letter without a glyph, such as a space, is skipped but keeps its time: letter 10 in
        // Japanese appears at 0.2 seconds whatever came before it. The blips go by the same index.
        if (!label.hasGlyph(letter))
            continue;
        label.after(static_cast<float>(letter) * secondsPerLetter(), [&label, letter] {
            label.setLetterOpacity(letter, 255);
            if (letter % 2 == 0)
                playSound("se_talk.mp3");
        });
    }
}

} // namespace

void EpisodeScene::onEpisodeFukidashi(const std::string& fukidashiText) {
    fukidashiImg = Sprite::create("epsode_fukidashi.png");
    const Size balloon = fukidashiImg->size();
    add(fukidashiImg, {winWidth / 2, balloon.height / 2}, 20);
    fukidashiImg->add(Sprite::create("epsode_fukidashi_blink.png"), {balloon.width / 2, 2.5f * u})
        ->loop({act::blink(1, 2)});

    const auto label = Label::create(
        fukidashiText, {.font = fonts::path(), .size = 0.9f * u, .color = engine::black, .lineHeight = 34});
    label->wrapAt(0.85f * balloon.width);
    reveal(*fukidashiImg->add(label, balloon.center() + units(0, 0.7f)));

    fukidashiImg->setScale(shrunk);
    // A picture 640 wide on a screen 768 wide ends at a scale of 1.2.
    fukidashiImg->run({act::scaleTo(0.1f, winWidth / balloon.width, ease::expoOut())});
}

void EpisodeScene::onFukidashiAdd() {
    fukidashiBtn =
        fukidashiImg->add(Button::create("epsode_fukidashi_btn.png"), fukidashiImg->size().center());
}

void EpisodeScene::onFukidashiClose() {
    playSound(sounds::confirm);
    // Removed at once, so that it cannot be tapped again while the balloon shrinks.
    fukidashiBtn->remove();
    fukidashiImg->run({act::scaleTo(0.2f, shrunk, ease::expoIn()), act::removeSelf()});
}

} // namespace vortanel
