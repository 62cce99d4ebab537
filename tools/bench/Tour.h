#pragma once

#include "tools/player/Player.h"

#include <set>

namespace vortanel {
class GameScene;
}

namespace vortanel::bench {

/// Throws unless the tour got where it meant to: a figure that missed a part would claim frames it never saw.
void require(bool reached, std::string_view what);

/// Plays the game as the host does, a frame drawn for every step and every frame timed by the main thread's
/// processor time. The first frame of each scene is a switch, which also made the scene and let go of the one
/// before; the very first, which starts the game, is neither a switch nor a frame. As on the host, a capture
/// is read in the frame drawn after the step that asks for it, and no frame waits for its file.
class Tour {
public:
    using Tab = Player::Tab;

    explicit Tour(Player& game) : game_(game) {
        engine::director().setWaitsForCaptures(false);
        game_.setDrawsEveryFrame(true);
    }

    GameScene& scene() const;
    /// The worst frame while counting.
    double worstFrame() const { return worstFrame_; }
    /// The worst switch at any time. Fails unless one of each kind was seen, named "From>To" by the scenes'
    /// classes.
    double worstSwitch(std::initializer_list<std::string_view> kinds) const;
    /// Whether this sound or call to the host has been made since the tour began.
    bool heard(std::string_view name) const { return heard_.contains(std::string(name)); }
    void startCounting() { counts_ = true; }
    void stopCounting() { counts_ = false; }

    /// `meanwhile` is called before every frame.
    void play(
        double seconds, const std::function<void()>& meanwhile = [] {});
    /// Fails when the condition does not come true within half a minute.
    void playUntil(
        const std::function<bool()>& condition, std::string_view what,
        const std::function<void()>& meanwhile = [] {});
    /// Taps the field four times a second.
    void fight(double seconds) { play(seconds, striking()); }
    void fightUntil(const std::function<bool()>& condition, std::string_view what) {
        playUntil(condition, what, striking());
    }

    /// As a finger does: over half a second, and coming to rest before it lifts, every frame drawn.
    void drag(Vec2 from, Vec2 to);
    /// Presses a button as a finger does, holding it for `seconds`.
    void hold(const Node& button, double seconds);
    void openTab(Tab tab);
    /// Opens each tab and scrolls its list to the end and back.
    void browseMenu();
    /// Opens a window, lets it show, and closes it as a player would.
    void look(const std::function<void()>& open);

private:
    std::function<void()> striking();
    void sort(double cpu);

    Player& game_;
    std::weak_ptr<engine::Scene> shown_;
    std::string shownName_;
    std::set<std::string> switches_, heard_;
    double worstFrame_ = 0, worstSwitch_ = 0;
    bool counts_ = false;
};

} // namespace vortanel::bench
