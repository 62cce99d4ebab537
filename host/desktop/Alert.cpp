#include "host/desktop/Alert.h"

#include "engine/core/Log.h"
#include "engine/render/Window.h"
#include "engine/text/TextLayout.h"
#include "host/desktop/Refusals.h"

#include <SDL.h>

#include <langinfo.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>

namespace vortanel::desktop {
namespace {

using namespace std::string_view_literals;

/// Keeps the letters on either side of it on one line; it is not shown.
constexpr char32_t joiner = U'\u2060';

bool isHiragana(char32_t letter) {
    return letter >= 0x3041 && letter <= 0x309f;
}
bool isKatakana(char32_t letter) {
    return letter >= 0x30a0 && letter <= 0x30ff;
}
bool isKanji(char32_t letter) {
    return (letter >= 0x4e00 && letter <= 0x9fff) || (letter >= 0x3400 && letter <= 0x4dbf) ||
           letter == U'々';
}

/// Whether a phrase ends after `letters[at]`, which is Japanese, as is the letter after it: where the
/// hiragana that end a phrase meet the kanji or katakana that begin the next. A lone hiragana between kanji
/// is part of a word, as in 書き込む, unless it is a particle, as in 進行は失われ. After a katakana word,
/// which never ends in hiragana of its own, は, が and を are particles, as in データがありません.
bool endsAPhrase(std::u32string_view letters, std::size_t at) {
    constexpr std::u32string_view particles = U"はがをにでとものへや";
    const char32_t letter = letters[at], next = letters[at + 1];
    if (at > 0 && isKatakana(letters[at - 1]) && U"はがを"sv.find(letter) != std::u32string_view::npos)
        return true;
    if (!isHiragana(letter) || !(isKanji(next) || isKatakana(next)))
        return false;
    const bool lone = at > 0 && isKanji(letters[at - 1]) && isKanji(next);
    return !lone || particles.find(letter) != particles.npos;
}

/// Japanese may break between any two of its letters, but reads best broken between phrases: this joins
/// the letters of each phrase, so that only a phrase longer than a line is cut.
std::u32string joinPhrases(std::u32string_view letters) {
    const auto isJapanese = [](char32_t letter) {
        return isHiragana(letter) || isKatakana(letter) || isKanji(letter);
    };
    std::u32string joined;
    for (std::size_t at = 0; at < letters.size(); ++at) {
        joined += letters[at];
        if (at + 1 < letters.size() && isJapanese(letters[at]) && isJapanese(letters[at + 1]) &&
            !endsAPhrase(letters, at))
            joined += joiner;
    }
    return joined;
}

/// The widths of the box's letters, which it takes from the display's own fonts: the wide letters of
/// Chinese, Japanese and Korean are about two and a half of the others.
struct BoxFont : engine::Font {
    static bool isWide(char32_t letter) {
        constexpr std::pair<char32_t, char32_t> wide[] = {
            {0x1100, 0x115f}, {0x2e80, 0x303e}, {0x3041, 0x33ff}, {0x3400, 0x4dbf},
            {0x4e00, 0x9fff}, {0xa000, 0xa4cf}, {0xac00, 0xd7a3}, {0xf900, 0xfaff},
            {0xfe30, 0xfe4f}, {0xff00, 0xff60}, {0xffe0, 0xffe6}, {0x20000, 0x3fffd}};
        return std::ranges::any_of(
            wide, [=](auto range) { return letter >= range.first && letter <= range.second; });
    }

    bool has(char32_t) const override { return true; }
    float advance(char32_t letter, float) const override {
        return letter == joiner ? 0 : isWide(letter) ? 2.5f : 1;
    }
    float lineHeight(float) const override { return 1; }
    void draw(engine::Painter&, char32_t, float, engine::Vec2, const engine::Transform&,
              const engine::Paint&) const override {}
};

/// The box draws in the fonts of the locale, which show nothing of a UTF-8 sentence unless they take UTF-8.
/// The game has gone by now, or never came: no other thread reads the locale or the environment.
void useUtf8Fonts() {
    if (std::setlocale(LC_CTYPE, "") == nullptr || // NOLINT(concurrency-mt-unsafe)
        std::string_view(nl_langinfo(CODESET)) != "UTF-8")
        setenv("LC_ALL", "C.UTF-8", 1); // NOLINT(concurrency-mt-unsafe)
}

} // namespace

std::string boxText(std::string_view sentence, float width) {
    const BoxFont font;
    std::u32string letters = engine::decodeUtf8(sentence);
    if (engine::language() == engine::Language::Japanese)
        letters = joinPhrases(letters);
    const engine::TextLayout layout(
        letters, {.font = &font, .fontSize = 1, .lineHeight = 1, .dimensions = {width, 0}});
    std::string text;
    for (const auto [begin, end] : layout.lines) {
        std::u32string_view line = std::u32string_view(letters).substr(begin, end - begin);
        while (line.ends_with(U' '))
            line.remove_suffix(1);
        std::u32string shown(line);
        std::erase(shown, joiner);
        text += (text.empty() ? "" : "\n") + engine::encodeUtf8(shown);
    }
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

Box boxOf(const engine::Refusal& refusal) {
    return {boxText(inPlayersLanguage(refusal)), Localize::localize("确定", "OK", "閉じる")};
}

void alert(const engine::Refusal& refusal, engine::Language language) {
    // A runtime of its own, for the words and where their lines may break.
    const engine::Runtime words({.language = language});
    engine::warn("{}", onOneLine(inPlayersLanguage(refusal)));
    try {
        useUtf8Fonts();
        const engine::Display display(engine::Display::Kind::Real);
        // An offscreen or dummy driver has nobody to show it to.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (driver != "x11" && driver != "wayland")
            return;
        const Box box = boxOf(refusal);
        const SDL_MessageBoxButtonData button{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT |
                                                  SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                                              0, box.button.c_str()};
        const SDL_MessageBoxData data{
            SDL_MESSAGEBOX_ERROR, nullptr, "Vortanel", box.text.c_str(), 1, &button, nullptr};
        int pressed = 0;
        SDL_ShowMessageBox(&data, &pressed);
    } catch (const std::runtime_error&) {
        // With no display, standard error is all there is.
    }
}

} // namespace vortanel::desktop
