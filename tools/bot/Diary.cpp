/*
 * Reads the events, the scene and the save after each move and compares them with what it last
 * saw. followStory() records the scripts read and counts the endings; followBattle() tracks kills,
 * best stages and prestiges, and sets the times that observe() then holds against its limits.
 * checkComplete() judges what has been gathered, so it belongs after the last observe().
 */
#include "tools/bot/Diary.h"

#include "Classes/game/GameScene.h"
#include "Classes/story/EpisodeScene.h"

#include <fmt/ranges.h>

namespace vortanel::bot {
namespace {

constexpr double minute = 60, hour = 60 * minute;
/// The game is stuck after this long without a kill, or without a new best stage.
constexpr double killPatience = 30 * minute, recordPatience = 30 * hour;

void require(bool condition, std::string_view complaint) {
    if (!condition)
        throw std::runtime_error(std::string(complaint));
}

} // namespace

void Diary::observe() {
    for (TimedEvent& event : game_.takeEvents())
        heard_.insert(std::move(event.name));
    if (!game_.missing().empty())
        throw std::runtime_error(fmt::format("missing: {}", fmt::join(game_.missing(), ", ")));
    followStory();
    followBattle();
    // Both times start at 0, so the first kill must come within 30 * 60 = 1800 seconds of play.
    require(game_.time() < lastKillAt_ + killPatience, "stuck: nothing is being killed");
    require(game_.time() < lastRecordAt_ + recordPatience, "stuck: no new stage is being reached");
}

void Diary::followStory() {
    if (const EpisodeScene* story = game_.scene<EpisodeScene>()) {
        script_ = findScript(story->episodeNo, story->storyNo);
        require(script_, "the story scene has no episode to play");
        // A script counts as read once its last step is on show, and insert() succeeds only the
        // first time, so an episode is noted once. One with an end card is noted when its scene is
        // left.
        if (story->currentStep() == &script_->scene.back() && readToTheEnd_.insert(script_).second &&
            !script_->endCard)
            note(fmt::format("episode {}", story->episodeNo + 1));
    } else if (const Script* left = std::exchange(script_, nullptr); left && left->endCard) {
        // Endings must come in story order: with one watched, endings_ is 1, so story 1 is
        // expected and noted as B.
        require(left == findScript(finalEpisodeNo, endings_), "the endings came out of order");
        note(fmt::format("ENDING {:c}", 'A' + endings_++));
    }
}

void Diary::followBattle() {
    // Nothing below runs until the number of kills changes, so a prestige is noted at the first
    // kill seen after it.
    if (const int kills = game_.get(keys::killMonster); std::exchange(kills_, kills) == kills)
        return;
    lastKillAt_ = game_.time();
    if (const int best = game_.get(keys::bestStage); std::exchange(bestStage_, best) != best)
        lastRecordAt_ = game_.time();
    if (const int prestiges = game_.get(keys::prestageTimes);
        std::exchange(prestiges_, prestiges) != prestiges)
        note(fmt::format("prestige {} from stage {}, into story {:c}", prestiges, stage_,
                         'A' + game_.get(keys::story)));
    // Set after the note above, which needs the stage as it was at the previous kill to say where
    // the prestige began.
    stage_ = game_.get(keys::stage);
    // Counts hired members from the first without a gap. The count never goes down, even if levels
    // are lost later.
    while (mostHired_ < partySize && game_.get(keys::partyLevel[mostHired_]) > 0)
        ++mostHired_;
}

void Diary::checkComplete() const {
    // Looks scripts up by pointer, so findScript() has to return the same one for an episode each
    // time. The final episode is left out, as followStory() counts its endings.
    for (int episode = 0; episode < finalEpisodeNo; ++episode)
        require(readToTheEnd_.contains(findScript(episode, 0)) && game_.get(keys::episodeCheck[episode]) != 0,
                fmt::format("episode {} was not watched", episode + 1));
    for (const auto& key : {keys::tutorialMenu, keys::tutorialLight, keys::tutorialSwat, keys::tutorialFever,
                            keys::tutorialGold})
        require(game_.get(key) == 1, fmt::format("{} was not shown", std::string_view(key.name)));
    for (const auto& key : {keys::lightningLevel, keys::feverLevel, keys::swatLevel})
        require(game_.get(key) > 1, fmt::format("{} was never raised", std::string_view(key.name)));
    for (const char* sound : {"se_skillFever01.mp3", "se_gacha03.mp3", "se_prestage.mp3"})
        require(heard_.contains(sound), fmt::format("{} was never heard", sound));
    // The last members cost more than a player earns before the first ending.
    if (endings_ == 3)
        require(mostHired_ == partySize, "the party was never complete");
    note(fmt::format("done: {} taps, {} kills, {} prestiges, hero level {} at best",
                     game_.get(keys::tapTimes), kills_, game_.get(keys::prestageTimes),
                     game_.get(keys::bestLevel)));
}

void Diary::note(std::string_view what) const {
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - started_;
    fmt::print("{:6.2f} h of play, {:4.0f} s real: {}\n", game_.time() / hour, real.count(), what);
    std::fflush(stdout);
}

} // namespace vortanel::bot
