#pragma once

#include "Classes/story/Script.h"
#include "tools/player/Player.h"

#include <chrono>

namespace vortanel::bot {

/// Follows a play-through from the outside: prints its progress, and notices when there is none.
class Diary {
public:
    explicit Diary(Player& game) : game_(game) {}

    /// Called after every move. Throws std::runtime_error when the game is stuck or something is missing.
    void observe();
    /// The endings watched and left behind.
    int endings() const { return endings_; }
    /// Throws std::runtime_error unless the play-through took in all that the game offers by its last ending.
    void checkComplete() const;

private:
    void followStory();
    void followBattle();
    void note(std::string_view what) const;

    Player& game_;
    const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    /// The episode that is playing, if any.
    const Script* script_ = nullptr;
    std::set<const Script*> readToTheEnd_;
    std::set<std::string> heard_;
    int endings_ = 0, prestiges_ = 0, kills_ = 0, bestStage_ = 0, stage_ = 0, mostHired_ = 0;
    double lastKillAt_ = 0, lastRecordAt_ = 0;
};

} // namespace vortanel::bot
