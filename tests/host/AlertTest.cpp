/*
 * Checks how a refusal to start or to save is put to the player. A Refusal carries a kind and its
 * parts, such as folders and reasons; inPlayersLanguage makes a sentence of them, boxText breaks a
 * sentence into lines, and boxOf gives the finished text and button. The language is that of the
 * engine::Runtime alive at the time, so each check makes one first. The earlier tests build
 * refusals from the table of kinds, while those on FromItsThrow cause real ones with blocked
 * folders, held files and a missing display, and pass them to expectSaid.
 */
#include "host/desktop/Alert.h"
#include "host/desktop/Refusals.h"

#include "Classes/app/Keys.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/render/Window.h"
#include "engine/storage/Store.h"
#include "engine/text/TextLayout.h"
#include "host/desktop/Folders.h"
#include "host/desktop/Launcher.h"
#include "tests/support/HeldByAnother.h"
#include "tests/support/HeldToPermissions.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>

namespace vortanel::desktop {
namespace {

namespace fs = std::filesystem;
using enum engine::Language;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The width of a line in the box's narrow letters.
float widthOf(std::u32string_view line) {
    float width = 0;
    // Letters from U+2E80 on, the East Asian ones, count as two and a half narrow ones, so a line
    // of 60 holds 24 of them.
    for (const char32_t letter : line)
        width += letter >= 0x2e80 ? 2.5f : 1;
    return width;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    // After the last line end is npos, which makes substr take the rest and then stops the loop.
    // An empty text gives one empty line, and a newline at the end gives an empty last line.
    for (std::size_t begin = 0, end = 0; end != std::string::npos; begin = end + 1) {
        end = text.find('\n', begin);
        lines.push_back(text.substr(begin, end - begin));
    }
    return lines;
}

/// Told by its letters: Japanese has kana, Chinese has Han letters without them, English has neither.
engine::Language languageOf(std::string_view sentence) {
    const std::u32string letters = engine::decodeUtf8(sentence);
    // Japanese written in Han letters alone would be taken for Chinese, so the checks below need
    // some kana in each Japanese sentence and button.
    if (std::ranges::any_of(letters, [](char32_t letter) { return letter >= 0x3041 && letter <= 0x30ff; }))
        return Japanese;
    return std::ranges::any_of(letters, [](char32_t letter) { return letter >= 0x4e00 && letter <= 0x9fff; })
               ? Chinese
               : English;
}

TEST(AlertBox, BreaksByWidthBetweenLettersAndByEachLanguagesRules) {
    // The last sentence has a word of 150 letters, which no line can hold, so it has to be cut.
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
            // Decoding puts U+FFFD in place of broken bytes, so a break inside a letter would show
            // up here.
            EXPECT_EQ(decoded.find(U'\uFFFD'), decoded.npos) << "a letter cut in two in " << line;
            EXPECT_LE(widthOf(decoded), 60) << line;
            EXPECT_FALSE(line.starts_with("，") || line.starts_with("。") || line.starts_with("、")) << line;
            EXPECT_FALSE(line.empty() || line.starts_with(' ') || line.ends_with(' ')) << text;
            letters += line;
        }
        // A break at a blank swallows the blank and a break between letters adds none, so both
        // sides are compared without blanks. Apart from the capital at the start, no letter may be
        // lost, added or moved.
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
    // At width 10, "Kill the" takes 8 and would take 17 with "zombies,", so the line ends there.
    // At width 6, the ten letters of "longerword" are split into six and four.
    for (const auto& [width, sentence, expected] : cases)
        EXPECT_EQ(boxText(sentence, width), expected);
}

using enum engine::RefusalKind;

/// Every kind, with the number of its parts and those of them that are folders or files.
struct Kind {
    engine::RefusalKind kind;
    std::size_t parts;
    // Indices into the parts. A part that is not listed here is a reason, not a path.
    std::vector<std::size_t> folders;
};
// A new kind needs a row here to be covered by the loops below. SaveStuck, for one, has three
// parts: the file at 0 and the two reasons after it.
const Kind kinds[] = {{AlreadyRunning, 1, {0}}, {SaveFolderUnopenable, 2, {0}},
                      {SaveInUse, 1, {0}},      {SaveStuck, 3, {0}},
                      {PlayNotKept, 1, {0}},    {PlayNotKeptInUse, 1, {0}},
                      {NoHome, 0, {}},          {NoAssets, 2, {0, 1}},
                      {NoDisplay, 1, {}},       {NoWindow, 1, {}},
                      {NoShaders, 0, {}},       {Unexpected, 1, {0}}};

/// Parts holding what a reading of the sentence, or its formatting, would split or take for its own: the
/// folders in `folder`, the others a reason.
std::vector<std::string> awkwardParts(const Kind& kind, std::string_view folder = "/x（y/a: b or c {0}") {
    std::vector<std::string> parts;
    // The index goes into each part, so no two parts of a refusal are alike and a mix-up would
    // show. For SaveStuck the second one is "reason: 1 or {}".
    for (std::size_t part = 0; part < kind.parts; ++part)
        parts.push_back(std::ranges::count(kind.folders, part) ? fmt::format("{}/{}", folder, part)
                                                               : fmt::format("reason: {} or {{}}", part));
    return parts;
}

TEST(Refusals, EachKindIsSaidInEachLanguageWithItsPartsWhole) {
    for (const Kind& kind : kinds) {
        // Made once, outside the loop over languages: the sentence must follow the language in
        // force when it is asked for, not when the refusal was made.
        const engine::Refusal refusal(kind.kind, awkwardParts(kind), "logged");
        for (const engine::Language language : {Chinese, English, Japanese}) {
            const engine::Runtime runtime({.language = language});
            const std::string said = onOneLine(inPlayersLanguage(refusal));
            // The awkward parts hold neither kana nor Han letters, so only the words around them
            // decide the language.
            EXPECT_EQ(languageOf(said), language) << said;
            EXPECT_EQ(said.find('\n'), said.npos) << said;
            // Each part is named, and no words name a part that the kind does not have.
            for (const std::string& part : refusal.parts())
                EXPECT_THAT(said, HasSubstr(part)) << said;
            // Empty brackets or two blanks in a row would betray a gap left for a part.
            EXPECT_THAT(said, Not(AnyOf(HasSubstr("()"), HasSubstr("（）"), HasSubstr("  ")))) << said;

            const Box box = boxOf(refusal);
            EXPECT_EQ(languageOf(box.text), language) << box.text;
            EXPECT_EQ(languageOf(box.button), language) << box.button;
        }
    }
}

TEST(Refusals, AFolderHasALineOfItsOwnWhoseLengthMovesNoOtherBreak) {
    for (const Kind& kind : kinds) {
        if (kind.folders.empty())
            continue;
        for (const engine::Language language : {Chinese, English, Japanese}) {
            const engine::Runtime runtime({.language = language});
            std::vector<std::vector<std::string>> others;
            // Two folders of very different lengths. Once their own lines are taken out, the lines
            // that remain must be the same for both.
            for (const std::string_view folder : {"/a", "/home/player/.local/share/some/longer/folder"}) {
                const engine::Refusal refusal(kind.kind, awkwardParts(kind, folder), "logged");
                std::vector<std::string> lines = linesOf(boxOf(refusal).text);
                for (const std::size_t index : kind.folders) {
                    // Compares whole lines, so a folder that shares its line with other words, or
                    // is broken over two, is not found.
                    const auto line = std::ranges::find(lines, refusal.parts()[index]);
                    ASSERT_NE(line, lines.end()) << boxOf(refusal).text;
                    lines.erase(line);
                }
                others.push_back(lines);
            }
            EXPECT_EQ(others[0], others[1]);
        }
    }
}

TEST(Refusals, JapaneseBreaksBetweenPhrases) {
    constexpr std::string_view words[] = {"ウィンドウ",   "ありません", "フォルダー",   "セーブデータ",
                                          "ください",     "プログラム", "ディスプレイ", "ドライバー",
                                          "インストール", "起動",       "読み取り",     "書き込め",
                                          "確かめ",       "失われ",     "別名",         "進行"};
    const engine::Runtime runtime({.language = Japanese});
    for (const Kind& kind : kinds) {
        // The short folder fits even the narrowest width, so each line can be held to the limit.
        const engine::Refusal refusal(kind.kind, awkwardParts(kind, "/a"), "logged");
        // As narrow as sixteen Japanese letters, which the longest phrase fits.
        for (const float width : {40.f, 50.f, 60.f}) {
            const std::string text = boxText(inPlayersLanguage(refusal), width);
            for (const std::string& line : linesOf(text))
                EXPECT_LE(widthOf(engine::decodeUtf8(line)), width) << line;
            for (const std::string_view spelt : words) {
                const std::u32string word = engine::decodeUtf8(spelt);
                // Tries a newline at each place inside the word, counted in letters and not in
                // bytes. 起動 has one such place, between its two letters.
                for (std::size_t cut = 1; cut < word.size(); ++cut)
                    EXPECT_THAT(text, Not(HasSubstr(engine::encodeUtf8(word.substr(0, cut) + U'\n' +
                                                                       word.substr(cut)))))
                        << text;
            }
        }
    }
}

/// A folder whose name holds what a reading of the sentence would split at: a colon and a blank, " or ", a
/// wide bracket, and braces.
struct FromItsThrow : testing::Test {
    FromItsThrow() { fs::create_directories(folder); }

    /// What `start` refuses with.
    static engine::Refusal refusalOf(const std::function<void()>& start) {
        // Only a Refusal is caught. Any other exception goes on to gtest and fails the test there.
        try {
            start();
        } catch (const engine::Refusal& refusal) {
            return refusal;
        }
        ADD_FAILURE() << "no refusal";
        return {Unexpected, {}, ""};
    }

    /// Said in Chinese and Japanese with each part whole, and in the box with each folder on a line.
    static void expectSaid(const engine::Refusal& refusal, engine::RefusalKind kind,
                           const std::vector<std::string>& folders) {
        EXPECT_EQ(refusal.kind(), kind) << refusal.what();
        // Stops here if there are too few parts, because std::equal below reads as many of them as
        // there are folders.
        ASSERT_GE(refusal.parts().size(), folders.size()) << refusal.what();
        // The folders must be the first parts, in this order. Reasons may follow them.
        EXPECT_TRUE(std::equal(folders.begin(), folders.end(), refusal.parts().begin())) << refusal.what();
        for (const engine::Language language : {Chinese, Japanese}) {
            const engine::Runtime runtime({.language = language});
            const std::string said = onOneLine(inPlayersLanguage(refusal));
            EXPECT_EQ(languageOf(said), language) << said;
            for (const std::string& part : refusal.parts())
                EXPECT_THAT(said, HasSubstr(part)) << said;
            const auto lines = linesOf(boxOf(refusal).text);
            for (const std::string& folder : folders)
                EXPECT_THAT(lines, Contains(folder));
        }
    }

    // Must stay above the folder, whose path is made from it. It also outlasts the folder's use in
    // the test.
    const engine::TemporaryFolder temporary;
    const fs::path folder = temporary.path() / "（: a or b {}";
};

TEST_F(FromItsThrow, NoAssets) {
    // The assets are looked for beside the program and then under share, one level up. Neither
    // place exists, and the refusal must name both in that order.
    const auto refusal = refusalOf([this] { findAssetFolder(folder / "bin/vortanel"); });
    expectSaid(refusal, NoAssets, {folder / "bin/assets", folder / "share/vortanel/assets"});
}

TEST_F(FromItsThrow, ASecondCopy) {
    // Has to stay alive during the second attempt, since it is what makes the folder count as
    // taken.
    const engine::Store first(folder);
    expectSaid(refusalOf([this] { const engine::Store second(folder); }), AlreadyRunning, {folder});
}

TEST_F(FromItsThrow, ASaveFolderThatIsAFile) {
    const fs::path file = folder / "afile";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // store meets it.
    std::ofstream{file} << "not a folder";
    const auto refusal = refusalOf([&] { const engine::Store save(file); });
    expectSaid(refusal, SaveFolderUnopenable, {file});
    EXPECT_THAT(refusal.parts(), testing::ElementsAre(file.string(), std::strerror(ENOTDIR)));
}

TEST_F(FromItsThrow, ASaveThatCanBeNeitherOpenedNorRenamed) {
    // A folder named save.db cannot be opened as a save, and without write permission on the
    // folder around it, it cannot be renamed out of the way either.
    fs::create_directory(folder / "save.db");
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    engine::Refusal refusal{Unexpected, {}, ""};
    {
        const test::HeldToPermissions held;
        refusal = refusalOf([this] { const engine::Store save(folder); });
    }
    // Given back before the first check that may leave the test, because the temporary folder
    // cannot be emptied without it.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    expectSaid(refusal, SaveStuck, {folder / "save.db"});
    // The reasons are the system's own, the file named apart.
    ASSERT_EQ(refusal.parts().size(), 3U);
    EXPECT_THAT(refusal.parts()[1], Not(HasSubstr("save.db")));
    EXPECT_EQ(refusal.parts()[2], std::strerror(EACCES));
}

TEST_F(FromItsThrow, PlayThatCannotBeKeptOnQuitting) {
    engine::Refusal refusal{Unexpected, {}, ""};
    {
        const engine::Runtime runtime({.dataDirectory = folder});
        engine::store().set(keys::firstBoot, 1);
        // The first play is saved properly, so what fails later is the keeping of new play and not
        // the opening of the save.
        ASSERT_TRUE(engine::store().flush());
        // A folder in the save's place takes no writes, even from root.
        fs::remove(folder / "save.db");
        fs::create_directory(folder / "save.db");
        // Changes the value so that there is something to write when the game quits.
        engine::store().set(keys::firstBoot, 2);
        // Must run while the runtime is alive, since the store it saves is reached through that.
        // The runtime then ends with the block, before expectSaid makes its own.
        refusal = refusalOf([this] { keepThePlay(folder); });
    }
    expectSaid(refusal, PlayNotKept, {folder});
}

TEST_F(FromItsThrow, ASaveHeldByAnotherProgram) {
    {
        engine::Store first(folder);
        first.setRaw("UD_stage", std::int64_t{2});
        // The block closes this store before the second one opens. Still open, it would give
        // AlreadyRunning and not SaveInUse.
        ASSERT_TRUE(first.flush());
    }
    const test::HeldByAnother other(folder / "save.db");
    expectSaid(refusalOf([this] { const engine::Store save(folder); }), SaveInUse, {folder / "save.db"});
}

TEST_F(FromItsThrow, PlayHeldByAnotherProgramOnQuitting) {
    engine::Refusal refusal{Unexpected, {}, ""};
    {
        const engine::Runtime runtime({.dataDirectory = folder});
        engine::store().set(keys::firstBoot, 1);
        ASSERT_TRUE(engine::store().flush());
        // Takes hold only after the first flush has succeeded, and lets go before the runtime
        // ends, as locals are destroyed in reverse order.
        const test::HeldByAnother other(folder / "save.db");
        engine::store().set(keys::firstBoot, 2);
        refusal = refusalOf([this] { keepThePlay(folder); });
    }
    expectSaid(refusal, PlayNotKeptInUse, {folder});
}

TEST_F(FromItsThrow, ASaveFolderThatCannotBeNamed) {
    // Relative to a working folder that has been deleted; the tests go on in this one, whatever happens.
    struct Back {
        fs::path folder = fs::current_path();
        ~Back() { fs::current_path(folder); }
    } const back;
    fs::current_path(folder);
    // The process is now in a folder that no longer exists, so "data" cannot be made into a full
    // path, and the refusal has to name it as it was given.
    fs::remove(folder);
    expectSaid(refusalOf([] { const engine::Store save("data"); }), SaveFolderUnopenable, {"data"});
}

TEST_F(FromItsThrow, NoDisplay) {
    // Put back for the tests that may follow in this process; none runs beside it.
    std::vector<std::pair<const char*, std::string>> kept;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(variable)) { // NOLINT(concurrency-mt-unsafe)
            // The value is copied into a string because the pointer from getenv need not stay
            // valid once the variable is unset.
            kept.emplace_back(variable, value);
            unsetenv(variable); // NOLINT(concurrency-mt-unsafe)
        }
    const auto refusal = refusalOf([] { const engine::Display display(engine::Display::Kind::Real); });
    // Done before the checks, so that a failure cannot leave the variables unset.
    for (const auto& [variable, value] : kept)
        setenv(variable, value.c_str(), 1); // NOLINT(concurrency-mt-unsafe)
    expectSaid(refusal, NoDisplay, {});
    // The only part is the reason, whose wording depends on the system, so it merely has to be
    // there.
    EXPECT_THAT(refusal.parts(), testing::ElementsAre(Not(testing::IsEmpty())));
}

} // namespace
} // namespace vortanel::desktop
