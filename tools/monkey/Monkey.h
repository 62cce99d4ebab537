#pragma once

#include "engine/core/TemporaryFolder.h"
#include "tools/monkey/Chance.h"
#include "tools/player/Player.h"

namespace vortanel::monkey {

/// Plays one save at random. The seed decides everything: the save, the screen, the moves and the rolls.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed);

    const std::string& start() const { return start_; }
    /// Game time, without the time away.
    double secondsPlayed() const { return earlierSeconds_ + game_->time(); }
    Player& game() { return *game_; }

    /// Throws std::runtime_error at the first check that fails.
    void play(double seconds);

private:
    void makeMove();
    void launch();
    engine::Vec2 anyPoint();
    /// The centre of a control within reach, or else any point.
    engine::Vec2 anyControl();
    /// Mostly a few frames, which is where races are.
    void hesitate();
    void answerVideos();

    void pressControl();
    void pressTwice();
    void pressWithTwoFingers();
    void hold();
    void drag();
    void tapAnywhere();
    void fight();
    void useSkill();
    void shop();
    void prestige();
    void read();
    void idle();
    void reportVideo();
    void leaveAndReturn();
    void restart();
    void look();
    void findWayOn();

    Chance chance_;
    engine::TemporaryFolder folder_;
    Runner::Options options_;
    std::string start_;
    std::optional<Player> game_;
    double earlierSeconds_ = 0;
};

} // namespace vortanel::monkey
