#include "host/desktop/Alert.h"
#include "host/desktop/Refusals.h"

#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace vortanel::desktop {
namespace {

using enum engine::Language;
using testing::HasSubstr;

/// The width of a line in the box's narrow letters.
float widthOf(std::u32string_view line) {
    float width = 0;
    for (const char32_t letter : line)
        width += letter >= 0x2e80 ? 2.5f : 1;
    return width;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t begin = 0, end = 0; end != std::string::npos; begin = end + 1) {
        end = text.find('\n', begin);
        lines.push_back(text.substr(begin, end - begin));
    }
    return lines;
}

/// Told by its letters: Japanese has kana, Chinese has Han letters without them, English has neither.
engine::Language languageOf(std::string_view sentence) {
    const std::u32string letters = engine::decodeUtf8(sentence);
    if (std::ranges::any_of(letters, [](char32_t letter) { return letter >= 0x3041 && letter <= 0x30ff; }))
        return Japanese;
    return std::ranges::any_of(letters, [](char32_t letter) { return letter >= 0x4e00 && letter <= 0x9fff; })
               ? Chinese
               : English;
}

TEST(AlertBox, BreaksByWidthBetweenLettersAndByEachLanguagesRules) {
    const std::pair<engine::Language, std::string> sentences[] = {
        {Chinese,
         "无法写入 /home/player/.local/share/vortanel 中的存档，上次存档之后的进度没能保存下来。请确认磁盘"
         "还有空间、文件夹可以写入。"},
        {Japanese,
         "ゲームはすでに起動していて、/home/player/.local/share/vortanel のセーブデータを使っています。"
         "そちらのウィンドウで続けるか、先に閉じてください。"},
        {English,
         "no assets in /opt/games/vortanel/lib/with/a/folder/name/that/is/longer/than/any/line/assets "
         "or /usr/share/vortanel/assets: the game's files are missing. Please install the game again."},
        {English, "a/b/" + std::string(150, 'x') + " or c"}};
    for (const auto& [language, sentence] : sentences) {
        const engine::Runtime runtime({.language = language});
        const std::string text = boxText(sentence);
        const auto lines = linesOf(text);
        EXPECT_GT(lines.size(), 2U) << text;
        std::string letters;
        for (const std::string& line : lines) {
            const std::u32string decoded = engine::decodeUtf8(line);
            EXPECT_EQ(decoded.find(U'\uFFFD'), decoded.npos) << "a letter cut in two in " << line;
            EXPECT_LE(widthOf(decoded), 60) << line;
            EXPECT_FALSE(line.starts_with("，") || line.starts_with("。") || line.starts_with("、")) << line;
            EXPECT_FALSE(line.empty() || line.starts_with(' ') || line.ends_with(' ')) << text;
            letters += line;
        }
        std::string spoken = sentence;
        std::erase(spoken, ' ');
        std::erase(letters, ' ');
        spoken[0] = static_cast<char>(std::toupper(spoken[0]));
        EXPECT_EQ(letters, spoken);
    }
}

TEST(AlertBox, AShortSentenceIsOneLineWithACapital) {
    const engine::Runtime runtime({});
    EXPECT_EQ(boxText("the graphics driver cannot run OpenGL ES 2 shaders."),
              "The graphics driver cannot run OpenGL ES 2 shaders.");
    // A word longer than the line is cut between its letters.
    const std::tuple<float, std::string_view, std::string_view> cases[] = {
        {10, "kill the zombies, hero!", "Kill the\nzombies,\nhero!"},
        {6, "a/b/ longerword", "A/b/\nlonger\nword"}};
    for (const auto& [width, sentence, expected] : cases)
        EXPECT_EQ(boxText(sentence, width), expected);
}

TEST(Refusals, EachIsSaidInEachLanguageWithItsParts) {
    for (const Refusal& refusal : refusals()) {
        std::string thrown(refusal.thrown);
        std::vector<std::string> parts;
        for (std::size_t gap; (gap = thrown.find("{}")) != std::string::npos;) {
            parts.push_back(fmt::format("/part {} (of it)", parts.size()));
            thrown.replace(gap, 2, parts.back());
        }
        for (const engine::Language language : {Chinese, English, Japanese}) {
            const engine::Runtime runtime({.language = language});
            const std::string said = inPlayersLanguage(thrown);
            EXPECT_EQ(languageOf(said), language) << said;
            EXPECT_EQ(said.find('\n'), said.npos) << said;
            for (const std::string& part : parts)
                EXPECT_THAT(said, HasSubstr(part)) << said;
        }
    }
    const engine::Runtime runtime({.language = Japanese});
    for (const std::string_view other : {"", "out of memory", "the game is already running"})
        EXPECT_EQ(inPlayersLanguage(other), other);
}

} // namespace
} // namespace vortanel::desktop
