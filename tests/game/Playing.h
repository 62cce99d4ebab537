#pragma once

#include "Classes/app/Keys.h"
#include "Classes/game/GameScene.h"
#include "tools/driver/Runner.h"

namespace vortanel {

/// Somebody in the main scene, on a save that is past the first boot, the gift and the tutorials. Set any
/// other keys, then `start`.
class Playing : public Runner {
public:
    /// The soldier shoots from the first frame on; most tests want a field where nothing happens by itself.
    enum class Soldier { Resting, Shooting };

    Playing() : Playing(Options{}) {}
    explicit Playing(const Options& options) : Runner(options) {
        for (const auto& key : {keys::firstBoot, keys::campaignCheck, keys::tutorialMenu, keys::tutorialLight,
                                keys::tutorialSwat, keys::tutorialFever, keys::tutorialGold})
            set(key, 1);
        set(keys::saveTime, options.startTime); // No time away to be credited.
    }

    void setWave(int stage, int wave) {
        set(keys::stage, stage);
        set(keys::stageMonster, wave);
    }

    /// Stops in the scene's first frame. A resting soldier stays so even when the party is started again.
    GameScene& enter(Soldier soldier = Soldier::Resting) {
        launchInto<GameScene>();
        if (soldier == Soldier::Resting) {
            set(keys::partyLevel[Swat], 0);
            main().cancel(tag::attackOf(Swat));
        }
        return main();
    }
    /// Goes on until the wave or the boss can be hit.
    GameScene& start(Soldier soldier = Soldier::Resting) {
        enter(soldier);
        waitForGate();
        return main();
    }
    void waitForGate() {
        if (!waitUntil([this] { return isInMain() && main().isGateOpen(); }))
            throw std::runtime_error("nothing came to be fought");
    }

    bool isInMain() const { return scene<GameScene>() != nullptr; }
    // The check takes any function named main for the program's own, which must not throw.
    GameScene& main() const { // NOLINT(bugprone-exception-escape)
        if (!isInMain())
            throw std::runtime_error("the main scene has been left");
        return *scene<GameScene>();
    }
    /// How often an effect was played since the events were last taken.
    int played(std::string_view sound) const { return count(engine::EventKind::Sound, sound); }

    /// A place on the battlefield that is clear of every button, with the menu open or closed.
    void tapField() { tap(engine::Vec2{320, main().winHeight - 300}); }

    static constexpr std::string_view ok = "cm_alertBtn_ok.png", yes = "cm_alertBtn_yes.png",
                                      no = "cm_alertBtn_no.png";
};

} // namespace vortanel
