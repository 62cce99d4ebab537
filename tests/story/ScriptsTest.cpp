#include "tests/story/Reader.h"

#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

#include <ranges>
#include <set>
#include <sstream>

namespace vortanel {
namespace {

using engine::Language;

constexpr int scriptCount = 16;

/// The scripts in order: thirteen episodes, then the three routes of the final one.
int episodeOf(int script) {
    return std::min(script, finalEpisodeNo);
}

int storyOf(int script) {
    return script - episodeOf(script);
}

/// The last row must clear the foot of the list and be in view, between the header and the footer.
void expectLastMessageReadable(Reader& reader, const Script& script) {
    reader.wait(0.2);
    EXPECT_LE(reader.story().limeRowOffset + 8, script.chat.limeContentHeight);
    const auto last = reader.find(Localize::localize(script.chat.steps.back().text));
    ASSERT_TRUE(last);
    EXPECT_GT(last->center.y - last->size.height / 2, 3.9f * u);
    EXPECT_LT(last->center.y + last->size.height / 2, reader.story().winHeight - 4.5f * u);
}

/// It fits above the blinking mark, breaks only where it was told to, and has its speaker's portrait alone.
void expectLineWellShown(Reader& reader, const StoryStep& step) {
    reader.wait(0.15);
    const std::string text = Localize::localize(step.text);
    const auto nodes = reader.nodes();
    const auto line = std::ranges::find(nodes, text, &NodeInfo::name);
    ASSERT_NE(line, nodes.end());
    const int lines = static_cast<const Label&>(*line->node).lineCount();
    EXPECT_LE(lines, 3) << text;
    EXPECT_EQ(lines, std::ranges::count(text, '\n') + 1) << text;

    for (const NodeInfo& node : nodes) {
        if (!node.name.starts_with("epsode_chara_"))
            continue;
        const bool inView = std::abs(node.center.x - 320) < 319 + node.size.width / 2;
        EXPECT_EQ(inView, step.speaker->portrait && node.name == step.speaker->portrait) << node.name;
    }
    if (step.speaker->portrait) {
        EXPECT_TRUE(reader.find(Localize::localize(step.speaker->name)));
    }
}

/// No paragraph that a chat bubble, a balloon or any other text wraps ends on a letter alone.
void expectNoLoneLastLetters(Reader& reader) {
    for (const NodeInfo& node : reader.nodes()) {
        auto line = node.lines.begin();
        std::istringstream text(node.name);
        for (std::string paragraph; std::getline(text, paragraph);) {
            std::string laidOut;
            const auto first = line;
            while (line != node.lines.end() && laidOut.size() < paragraph.size())
                laidOut += *line++;
            if (line - first > 1) {
                EXPECT_FALSE(engine::holdsOneLetterAtMost(engine::decodeUtf8(line[-1]))) << node.name;
            }
        }
    }
}

class Scripts : public testing::TestWithParam<std::tuple<int, Language>> {};

TEST_P(Scripts, PlayByTapsFromTheFirstStepToTheMainScene) {
    const auto [number, language] = GetParam();
    const Script& script = *findScript(episodeOf(number), storyOf(number));
    Reader reader({.language = language, .height = language == Language::English ? 853 : 1136});
    reader.open(episodeOf(number), storyOf(number));
    EXPECT_EQ(reader.get(keys::episodePlay), 1);

    for (const Steps steps : {script.prologue, script.chat.steps, script.scene}) {
        for (const StoryStep& step : steps) {
            SCOPED_TRACE(step.id);
            reader.readTo(step.id);
            expectNoLoneLastLetters(reader);
            if (step.kind == StoryStepKind::LimeLast)
                expectLastMessageReadable(reader, script);
            if (step.speaker)
                expectLineWellShown(reader, step);
        }
    }
    EXPECT_FALSE(reader.find(Reader::skip));
    reader.readUntil([&] { return reader.get(keys::episodePlay) == 0; });
    EXPECT_THAT(reader.missing(), testing::IsEmpty());
    reader.readToMainScene();

    EXPECT_EQ(reader.sceneName(), "GameScene");
    EXPECT_EQ(reader.get(number < 15 ? keys::episodeCheck[number] : keys::episodeCheckFinalEnding), 1);
    EXPECT_EQ(reader.get(keys::story), script.endCard ? std::min(storyOf(number) + 1, 2) : 0);
}

INSTANTIATE_TEST_SUITE_P(Story, Scripts,
                         testing::Combine(testing::Range(0, scriptCount),
                                          testing::Values(Language::Chinese, Language::English,
                                                          Language::Japanese)));

class Decoding : public testing::TestWithParam<int> {};

// A picture that nothing asked for ahead is decoded on the main thread as it is first drawn, and that
// frame is dropped. Ten frames a second are drawn, which no effect outlasts unseen.
TEST_P(Decoding, EveryPictureThatAnEpisodeDrawsWasAskedForAhead) {
    const int number = GetParam();
    Reader reader;
    reader.open(episodeOf(number), storyOf(number));
    engine::Textures& textures = reader.renderer().textures();
    std::set<std::string> unasked;
    for (int frame = 0; reader.isInStory() && frame < 6000; ++frame) {
        engine::director().draw(reader.renderer());
        unasked.merge(textures.takeDecodedUnasked());
        if (frame % 3 == 2)
            reader.readOn();
        reader.wait(0.1);
    }
    EXPECT_FALSE(reader.isInStory());
    EXPECT_THAT(unasked, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Story, Decoding, testing::Range(0, scriptCount));

} // namespace
} // namespace vortanel
