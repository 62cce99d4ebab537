/*
 * Judges a running game from outside, in two ways. checkSoundness only reads: it compares the
 * stored balances with the battle on the screen. checkWayOn acts: it repeats goesOn, which takes
 * one step through a window, the menu, the battle or the story, until a step shows progress or the
 * game time runs out.
 */
#include "tools/player/Checks.h"

#include "Classes/game/GameScene.h"
#include "Classes/story/EpisodeScene.h"

#include <fmt/ranges.h>

namespace vortanel {
namespace {

/// Longer than anything that plays by itself: the prologue, or the credits.
constexpr double patience = 120;

/// The value as it was written: reading it by its key would bring it into range.
double rawNumber(std::string_view key) {
    // A key that is absent counts as 0. Text goes through strtod, which also reads "inf" and
    // "nan", so a broken balance reaches checkBalance as it is.
    return std::visit(
        []<class T>(const T& value) {
            if constexpr (std::is_arithmetic_v<T>)
                return static_cast<double>(value);
            else
                return std::strtod(value.c_str(), nullptr);
        },
        store().getRaw(key).value_or(0.0));
}

// NaN needs the isfinite test, since it is not less than 0.
void checkBalance(std::string_view name, double amount) {
    if (!std::isfinite(amount) || amount < 0)
        throw std::runtime_error(fmt::format("{} is {}", name, amount));
}

/// A tap counts, the soldier fires and a fever runs down.
bool battleGoesOn(Player& game) {
    // At its maximum the counter can rise no more. Starting from one below lets a full counter
    // still pass as greater.
    const int taps = std::min(game.get(keys::tapTimes), keys::tapTimes.max - 1);
    const float feverLeft = game.scene<GameScene>()->feverTimeLeft;
    game.takeEvents();
    game.strike();
    game.wait(1); // Outlasts the slow motion of a critical hit.
    // Fetched again, because the scene may have changed during the wait; the pointer is null if
    // the battle is over.
    const GameScene* battle = game.scene<GameScene>();
    return battle && game.get(keys::tapTimes) > taps &&
           game.count(engine::EventKind::Sound, "se_gun01.mp3") > 0 &&
           (!battle->isFever() || battle->feverTimeLeft < feverLeft);
}

const StoryStep* storyStep(const Player& game) {
    const EpisodeScene* story = game.scene<EpisodeScene>();
    return story ? story->currentStep() : nullptr;
}

// Steps are compared by address, so two steps with equal contents still count as progress. Without
// a step at the start the answer is false, but the touch is made and a later round can succeed.
bool storyGoesOn(Player& game) {
    const StoryStep* before = storyStep(game);
    game.readOn();
    game.wait(0.3);
    return before && storyStep(game) && storyStep(game) != before;
}

bool goesOn(Player& game) {
    const GameScene* battle = game.scene<GameScene>();
    if (!battle)
        return storyGoesOn(game);
    if (game.hasWindow())
        game.declineWindow();
    else if (battle->MEState == GameScene::MenuState::Open)
        game.pressAny({"cm_tab_closeOn.png"});
    else
        return battleGoesOn(game);
    // Closing something is not yet proof, so the next round has to show that play goes on.
    game.wait(0.5);
    return false;
}

} // namespace

void checkSoundness(const Player& game) {
    for (const std::string_view key : {keys::goldStr.name, keys::dia.name, keys::orb.name,
                                       keys::totalGold.name, keys::totalDia.name, keys::totalOrb.name})
        checkBalance(key, rawNumber(key));
    if (const GameScene* battle = game.scene<GameScene>()) {
        checkBalance("gold", battle->gold);
        // Both amounts are known to be finite by now. With a NaN this comparison would be false
        // and the difference would go unnoticed.
        if (const double saved = rawNumber(keys::goldStr.name); std::abs(saved - battle->gold) > 1e-5)
            throw std::runtime_error(fmt::format("gold is {}, but {} is saved", battle->gold, saved));
    }
    if (!game.missing().empty())
        throw std::runtime_error(fmt::format("missing: {}", fmt::join(game.missing(), ", ")));
}

void checkWayOn(Player& game) {
    // Each round waits at least 0.3 s of game time, so the deadline is reached in the end. It is
    // tested only after a round without success.
    for (const double deadline = game.time() + patience; !goesOn(game) || director().timeScale() != 1;)
        if (game.time() > deadline)
            throw std::runtime_error(
                fmt::format("no way on in {}, at speed {}", game.sceneName(), director().timeScale()));
}

} // namespace vortanel
