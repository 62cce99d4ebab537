#pragma once

#include "tools/bot/Shopping.h"
#include "tools/player/Player.h"

namespace vortanel::bot {

/// Plays to win, by touches alone. It reads the scene and the save to decide, and writes neither. No plan
/// outlasts a move, since a window or a boss's death may cut in at any time.
class Bot {
public:
    explicit Bot(Player& game) : game_(game) {}

    /// Makes one move and lets a little time pass.
    void move();

private:
    void playBattle(const GameScene& scene);
    void answerWindow();
    /// Each of these is true when it had something to do.
    bool collectOfflineGold(const GameScene& scene);
    bool turnOffCriticalFlash(const GameScene& scene);
    bool useSkill(const GameScene& scene);
    bool closeMenu(const GameScene& scene);
    std::optional<Errand> nextErrand(const GameScene& scene);
    bool wantsPrestige();
    /// Takes the next step towards the button: the menu, its tab, a drag, and at last the press.
    void run(const Errand& errand);
    void waitForMenu() { nextErrandAt_ = game_.time() + 0.5; }

    Player& game_;
    double nextErrandAt_ = 0;
    bool isShopping_ = false;
    /// The stage being fought, and since when.
    int stage_ = 0;
    double stageSince_ = 0;
};

} // namespace vortanel::bot
