#pragma once

#include "Classes/game/Stages.h"
#include "tests/game/Playing.h"

#include <gtest/gtest.h>

namespace vortanel {

/// A player who fights on terms of the test's choosing.
class Fighting : public Playing {
public:
    using Playing::Playing;

    /// What a measured time may be off by: a frame at either end.
    static constexpr double frames = 2.1 / 60;

    /// Goes on until that wave can be hit. No tap is critical.
    GameScene& startAt(int stage, int wave, Soldier soldier = Soldier::Resting) {
        setWave(stage, wave);
        start(soldier).crtChancePercent = 0;
        takeEvents();
        return main();
    }

    /// One swing, to just after it has landed.
    void strike(double damage) {
        main().tapDamage = damage;
        tapField();
        wait(0.07);
    }
    void killBoss() { strike(main().bossHp); }
    void killWave() {
        for (int slot = 0; slot < crowdSize && main().isGateOpen(); ++slot)
            strike(main().monsterHp[0].hpMax);
    }

    void chargeAndPress(const keys::IntKey& meter, std::string_view readyButton) {
        set(meter, meter.max);
        wait(1);
        tap(readyButton);
    }
    void startLightning() { chargeAndPress(keys::skillATime, "skill_lightOn.png"); }
    void startFever() { chargeAndPress(keys::skillBTime, "skill_feverOn.png"); }

    /// How long it takes until the condition holds. Fails the test if it does not in two minutes.
    double secondsUntil(const std::function<bool()>& condition) {
        const double from = time();
        EXPECT_TRUE(waitUntil(condition, 120));
        return time() - from;
    }
    double secondsUntilGate() {
        return secondsUntil([this] { return main().isGateOpen(); });
    }

    std::pair<int, int> savedWave() const { return {get(keys::stage), get(keys::stageMonster)}; }
    int living() const { return static_cast<int>(std::ranges::count(main().monsterDead, false)); }
    double lostBy(int slot) const { return main().monsterHp[slot].hpMax - main().monsterHp[slot].hp; }
    bool isShielded() const { return main().screenTapShield->position().x == main().winWidth / 2; }
    /// The latest track started since the events were last taken.
    std::string music() {
        std::string latest;
        for (const TimedEvent& event : takeEvents())
            if (event.kind == engine::EventKind::Music)
                latest = event.name;
        return latest;
    }

    static constexpr std::string_view escapeButton = "info_escape_btn2.png", menuButton = "cm_menuBtn.png";
};

} // namespace vortanel
