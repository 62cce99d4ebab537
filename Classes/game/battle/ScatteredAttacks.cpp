/*
 * Runs the party attacks that strike in several blows, each at a target drawn at random for that
 * blow. An attack starts only while the gate is open, plays the figure's animation and lays out
 * its later steps on timers, ending in the step that puts the figure back in its stance. Each blow
 * deals the member's damage divided by the hits in the member table, so the number of blows
 * scheduled here has to match that table. Targets that a picture needs are kept in the party09,
 * party10 and party11 fields, which the next blow overwrites.
 */
#include "Classes/common/Effect.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/battle/Dice.h"
#include "Classes/game/battle/Rules.h"

namespace vortanel {
namespace {

/// Where the ninja reappears, in front of the monsters.
constexpr Vec2 ninjaPost = units(15, 50);
// He is hidden by distance: this lies far outside the stage, and his opacity is left as it is.
constexpr Vec2 ninjaAway = units(2000, 37.8f);

void puffSmoke(Node& stage, Vec2 at) {
    playSound("se_party08_1.mp3");
    showEffect(stage, {"ninja_effect01.png", 10, 1, 0.06f}, {.at = at, .z = 75, .scale = 1.45f, .opacity = 0},
               shownFor(0.58f));
}

/// The log that the ninja leaves in his place.
void dropLog(Node& stage, Vec2 at) {
    // The log lives for 0.3 + 0.45 + 0.5 + 0.3 = 1.55 s. The step from 255 to 254 is in effect a
    // pause before the last fade.
    const auto log =
        showPicture(stage, "ninja_effect04.png", {.at = at, .z = 71, .scale = 0.7f, .opacity = 0},
                    {act::fadeTo(0.3f, 255), act::wait(0.45f), act::fadeTo(0.5f, 254), act::fadeTo(0.3f, 0),
                     act::removeSelf()});
    // Jump and turn run beside the fades and end after 0.75 s, just when the log has faded in and
    // waited.
    log->run({act::jumpBy(0.75f, {-20, 0}, 80)});
    log->run({act::rotateBy(0.75f, -70)});
}

void glideClone(Node& clone, Vec2 to) {
    // The fade and the glide run one after the other, so a clone arrives 1.05 s after the call.
    clone.run({act::fadeTo(0.3f, 255), act::moveTo(0.75f, to, ease::expoOut())});
}

/// Nearly level, one way round or the other.
float rollCutAngle() {
    const auto range = roll() % 3;
    // Remainder 0 takes the range that starts at -20; the other two start at 160 and -180, which
    // turns the cut about half a circle.
    return range == 0 ? rollFrom(-20, 40) : rollFrom(range == 1 ? 160 : -180, 20);
}

} // namespace

// The dwarf fires twice.
void GameScene::onParty05Atk(float) {
    if (!isGateOpen())
        return;
    Party05Player->playOnce("dwarf/atk");
    timeline()
        .at(0.58f,
            [this] {
                playSound("se_party05_1.mp3");
                showEffect(*StageBg,
                           {.picture = "dwarf_effect2.png",
                            .columns = 8,
                            .frameSeconds = 0.03f,
                            .cell = "dwarf_effect2_moto.png"},
                           {.at = units(11.5f, 36.7f), .z = 10, .scale = 0.9f, .opacity = 0},
                           shownFor(1.38f));
            })
        .at(0.82f,
            [this] {
                // The gate may have closed during the 0.82 s of aiming. Then no shot is fired, but
                // the step at 1.5 s still brings the dwarf back to his stance.
                if (!isGateOpen())
                    return;
                onParty05AtkChoice();
                after(0.1f, call(&GameScene::onParty05AtkChoice));
            })
        .at(1.5f, [this] { rest(Dwarf); });
}

void GameScene::onParty05AtkChoice() {
    // Each shot draws for itself, so the two may strike different monsters or the same one twice.
    const auto target = randomTarget();
    if (!target)
        return;
    // Only the picture is shifted sideways; the damage goes to the drawn target whatever the
    // offset.
    const Vec2 impact = target->position + Vec2{rollFrom(-10, 20), 0};
    showEffect(*StageBg,
               {.picture = "dwarf_effect3.png",
                .columns = 10,
                .frameSeconds = 0.013f,
                .cell = "dwarf_effect3_moto.png"},
               {.at = impact, .z = target->z, .scale = 0.9f, .opacity = 0}, shownFor(0.85f, 0.1f));
    showParticles(*StageBg, "dwarf_pa.plist", impact, target->z);
    playSound("se_party05_2.mp3");
    hit(*target, damagePerHit(Dwarf, partyDamage[Dwarf]));
}

// The ninja vanishes, comes back as three, and vanishes again.
void GameScene::onParty08Atk(float) {
    if (!isGateOpen())
        return;
    // Smoke and log are placed from his present position, so both must come before he is moved
    // away.
    puffSmoke(*StageBg, Party08Player->position() + units(0, 1));
    dropLog(*StageBg, Party08Player->position() + units(0, -2));
    Party08Player->setPosition(ninjaAway);

    const auto appearAt = [this](Vec2 position) {
        Party08Player->setPosition(position);
        // He arrives at a tenth of his size inside the smoke. A later step has to restore the
        // scale: sendNinjaClones() does it at 0.8 s, and the last step at 4.1 s.
        Party08Player->setScale(0.1f);
        puffSmoke(*StageBg, position + units(0, 1.5f));
    };
    timeline()
        .at(0.5f,
            [=, this] {
                appearAt(ninjaPost);
                Party08Player->playForever("ninja/atk");
            })
        .at(0.8f, call(&GameScene::sendNinjaClones))
        .at(1.75f, call(&GameScene::onParty08AtkChoice))
        .at(1.95f, call(&GameScene::onParty08AtkChoice))
        .at(2.15f, call(&GameScene::onParty08AtkChoice))
        .at(2.3f,
            [this] {
                // Both clones glide back onto the ninja. Starting at 2.3 s they arrive at 3.35 s,
                // just before all three are taken away at 3.4 s.
                for (const auto& clone : ninjaClones)
                    glideClone(*clone, ninjaPost);
            })
        .at(3.3f, [this] { puffSmoke(*StageBg, Party08Player->position() + units(0, 1.5f)); })
        .at(3.4f,
            [this] {
                Party08Player->setPosition(ninjaAway);
                for (const auto& clone : ninjaClones) {
                    clone->stop();
                    clone->setPosition({-3000, members[Ninja].home.y});
                }
            })
        .at(3.8f,
            [=, this] {
                // He returns to his own place in the row while the clones go back to their
                // hideout, ready for the next attack.
                appearAt(members[Ninja].home);
                for (const auto& clone : ninjaClones) {
                    clone->setPosition(cloneHideout);
                    clone->stop();
                }
            })
        .at(4.1f, [this] {
            Party08Player->setScale(members[Ninja].scale);
            rest(Ninja);
        });
}

void GameScene::sendNinjaClones() {
    Party08Player->setScale(members[Ninja].scale);
    for (const auto& clone : ninjaClones) {
        // The clones start exactly where he stands, so the glides below look as if they split off
        // from him.
        clone->setPosition(ninjaPost);
        clone->playForever("ninja/atk");
        clone->setOpacity(230);
    }
    glideClone(*Party08_01Player, ninjaPost + units(-2.25f, 1.3f));
    // The two offsets mirror each other, which leaves the ninja in the middle.
    glideClone(*Party08_03Player, ninjaPost + units(2.25f, -1.3f));
}

void GameScene::onParty08AtkChoice() {
    const auto target = randomTarget();
    if (!target)
        return;
    playSound("se_party08_2.mp3");
    const Vec2 feet = target->slot ? units(0, -4) : Vec2{target->center.x, 0};
    // The strike is added to the target's own node, so its place is relative to the monster and
    // not to the stage.
    showEffect(*target->node, {"ninja_effect07.png", 6, 1, 1.f / 15},
               {.at = feet, .z = 20, .scale = 0.9f, .opacity = 0, .anchor = anchor::bottom}, shownFor(0.38f));
    hit(*target, damagePerHit(Ninja, partyDamage[Ninja]));
}

// The time mage calls down four bolts, each on a target chosen long before it lands.
void GameScene::onParty09Atk(float) {
    if (!isGateOpen())
        return;
    Party09Player->playOnce("time/atk");
    // With 0.85 s of flight, the last bolt lands at 3.45 s, well before the mage goes back to his
    // stance at 4.3 s.
    for (const float seconds : {2.f, 2.2f, 2.4f, 2.6f})
        after(seconds, call(&GameScene::onParty09_2posAtk));
    after(4.3f, [this] { rest(TimeMage); });
}

void GameScene::onParty09_2posAtk() {
    if (!isGateOpen()) {
        roll(); // The aim is drawn before the gate is looked at.
        return;
    }
    const auto target = randomTarget();
    if (!target)
        return;
    // The fields are read at once by onParty09_2Atk(). The next bolt overwrites them 0.2 s later,
    // while this one is still in the air.
    std::tie(party09TargetX, party09TargetY, party09TargetZ) = target->record();
    onParty09_2Atk();
    // The slot is therefore copied into the timer, and the target is looked up again by it on
    // landing. The sound plays in any case, but damage needs an open gate.
    after(0.85f, [this, slot = target->slot] {
        playSound("se_party05_2.mp3");
        if (isGateOpen())
            hit(targetAt(slot), damagePerHit(TimeMage, partyDamage[TimeMage]));
    });
}

void GameScene::onParty09_2Atk() {
    const Vec2 target{party09TargetX, party09TargetY};
    showEffect(*StageBg, {"time_effect04.png", 5, 3, 0.8f / 15, 2},
               {.at = {-winWidth / 6, 1.4f * winHeight},
                .z = party09TargetZ,
                .scaleY = 0.8f,
                .rotation = -35,
                .anchor = anchor::bottom},
               {act::moveTo(0.85f, target + units(1, -3)), act::removeSelf()});
    auto life = shownFor(0.68f);
    // The wait put in front keeps the burst on the ground invisible for 0.6 s, so it begins to
    // show 0.25 s before the bolt lands.
    life.insert(life.begin(), act::wait(0.6f));
    showEffect(*StageBg, {"time_effect05.png", 13, 1, 0.7f / 13, 5},
               {.at = target + units(0, -5),
                .z = party09TargetZ,
                .scale = 1.55f,
                .opacity = 0,
                .anchor = anchor::bottom},
               life);
}

// Each shot finds a target and deals its damage, and is then shown there.
void GameScene::volley(std::initializer_list<float> times, Step aim, Step show) {
    // The list is read to its end before the function returns; the timers keep copies of the two
    // steps only.
    for (const float seconds : times)
        after(seconds, [=, this] {
            // The gate is looked at for every shot, so a volley breaks off in the middle if it
            // closes.
            if (!isGateOpen())
                return;
            (this->*aim)();
            (this->*show)();
        });
}

// The fairy king rises, and the ground bursts under four targets.
void GameScene::onParty10Atk(float) {
    if (!isGateOpen())
        return;
    Party10Player->playOnce("yosei/atk1");
    // The rise of 2 s, the wait of 1 s and the fall of 0.5 s end together with the attack at 3.5
    // s. Equal and opposite moves bring him back to where he began.
    Party10Player->run({act::moveBy(2, units(0, 2), ease::out(4)), act::wait(1),
                        act::moveBy(0.5f, units(0, -2), ease::out(4))});
    volley({1.5f, 1.65f, 1.8f, 1.95f}, &GameScene::onParty10_2posAtk, &GameScene::onParty10_2Atk);
    after(3.5f, [this] { rest(FairyKing); });
}

void GameScene::onParty10_2posAtk() {
    if (const auto target = randomTarget()) {
        // The place is recorded before the hit, and volley() calls onParty10_2Atk() right after,
        // so no other shot can change it in between.
        std::tie(party10TargetX, party10TargetY, party10TargetZ) = target->record();
        hit(*target, damagePerHit(FairyKing, partyDamage[FairyKing]));
    }
}

void GameScene::onParty10_2Atk() {
    // The picture sits below the target and a little to one side; the same point serves the burst
    // and its particles.
    const Vec2 ground{party10TargetX + rollFrom(-15, 30), party10TargetY - 4.5f * u};
    showEffect(*StageBg,
               {.picture = "yosei_effect01.png",
                .columns = 7,
                .rows = 2,
                .frameSeconds = 0.4f / 14,
                .cell = "yosei_effect01_01_moto.png"},
               {.at = ground, .z = party10TargetZ, .opacity = 0, .anchor = anchor::bottom},
               shownFor(0.9f, 0.1f));
    showParticles(*StageBg, "dwarf_pa.plist", ground, party10TargetZ + 1, 0.7f);
    playSound("se_party10_1.mp3");
    playSound("se_party10.mp3");
}

// The ultimate knight streaks across the field, and five cuts open a second later.
void GameScene::onParty11Atk(float) {
    if (!isGateOpen())
        return;
    Party11Player->playForever("kakusei/fly");
    Party11Player->run({act::moveBy(0.4f, units(0, 25))});
    timeline()
        .at(1.65f,
            [this] {
                // He crosses from lower left to upper right in 0.5 s, so he is out by 2.15 s and
                // the first cut at 2.65 s opens on an empty path.
                constexpr Vec2 entry = units(-9, 29), exit = units(51, 65);
                playSound("se_party11_1.mp3");
                Party11Player->playForever("kakusei_atk/atk");
                Party11Player->setPosition(entry);
                Party11Player->run({act::moveTo(0.5f, exit)});
                // The streak takes 0.6 s for the same way, falls slightly behind him and then
                // drifts on past the exit.
                showPicture(
                    *StageBg, "kakusei_effect04.png",
                    {.at = entry, .z = Party11Player->z() + 1, .anchor = anchor::topRight},
                    {act::moveTo(0.6f, exit), act::moveTo(1.2f, exit + Vec2{640, 384}), act::removeSelf()});
            })
        .at(3.8f, [this] {
            rest(UltimateKnight);
            // He is set high above the field and sinks to his place within 1 s, already in his
            // stance.
            Party11Player->setPosition(units(11, 72));
            Party11Player->run({act::moveTo(1, members[UltimateKnight].home, ease::expoOut())});
        });
    volley({2.65f, 2.8f, 2.95f, 3.1f, 3.25f}, &GameScene::onParty11_2posAtk, &GameScene::onParty11_2Atk);
}

void GameScene::onParty11_2posAtk() {
    if (const auto target = randomTarget()) {
        std::tie(party11TargetX, party11TargetY, party11TargetZ) = target->record();
        hit(*target, damagePerHit(UltimateKnight, partyDamage[UltimateKnight]));
    }
}

void GameScene::onParty11_2Atk() {
    const Vec2 target{party11TargetX, party11TargetY};
    // Each cut has two layers on one point: a flash turned at random through the full circle, and
    // a slash that stays nearly level.
    showEffect(
        *StageBg,
        {.picture = "kakusei_effect01.png",
         .columns = 4,
         .rows = 2,
         .frameSeconds = 0.075f,
         .cell = "kakusei_effect01_moto.png",
         .rowStride = 2},
        {.at = target, .z = party11TargetZ, .scale = 1.33f, .opacity = 0, .rotation = rollFrom(0, 360)},
        shownFor(0.58f));
    showEffect(*StageBg,
               {.picture = "kakusei_effect03.png",
                .columns = 7,
                .frameSeconds = 0.3f / 7,
                .cell = "kakusei_effect03_moto.png"},
               {.at = target,
                .z = party11TargetZ,
                .scale = 1.7825f,
                .scaleY = 1.55f,
                .opacity = 0,
                .rotation = rollCutAngle()},
               shownFor(0.28f));
    playSound("se_party11_2.mp3");
}

} // namespace vortanel
