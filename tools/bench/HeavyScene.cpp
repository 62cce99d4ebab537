/*
 * Brings the main scene to a steady load and holds it there. The save with its computed levels has
 * to be written before the launch; the constructor then waits for the gate to open, and each step
 * resets the fever and the wave before game time moves on.
 */
#include "tools/bench/HeavyScene.h"

#include "Classes/game/GameScene.h"
#include "Classes/game/battle/Rules.h"
#include "Classes/game/economy/Formulas.h"

namespace vortanel {
namespace {

constexpr int stage = 60;
/// In the earlier stories the last members would clear this stage at a blow, and the field would stand empty.
constexpr int storyC = 2;
constexpr int framesBetweenTaps = 4;

// Counts up from level 1, so `damageAt` must reach `damage` at some level, or the loop never ends.
int firstLevelWith(double damage, const std::function<double(int level)>& damageAt) {
    int level = 1;
    while (damageAt(level) < damage)
        ++level;
    return level;
}

} // namespace

void HeavyScene::prepareSave(Runner& game) {
    for (const auto& done : {keys::firstBoot, keys::tutorialMenu, keys::tutorialLight, keys::tutorialFever,
                             keys::tutorialSwat, keys::tutorialGold, keys::campaignCheck})
        game.set(done, 1);
    game.set(keys::story, storyC);
    game.set(keys::stage, stage);
    game.set(keys::stageMonster, 1);

    const double hitPoints = monsterHitPoints(stage, 1, storyC);
    // With 3000 hit points, for example, the hero would start at the lowest level that deals at
    // least 100, and each member likewise by its own formula.
    game.set(keys::level, firstLevelWith(hitPoints / 30, [](int level) { return heroDamage(level, 0); }));
    for (int member = 0; member < partySize; ++member)
        game.set(keys::partyLevel[member],
                 firstLevelWith(hitPoints / 30, [=](int level) { return memberDamage(member, level, 0); }));
}

HeavyScene::HeavyScene(Runner& game) : game_(game), scene_(*game.scene<GameScene>()) {
    game_.waitUntil([this] { return scene_.isGateOpen(); });
    scene_.onMenuOpen();
    scene_.onPartyOpen();
    scene_.onSkillB_Start();
}

void HeavyScene::step() {
    scene_.feverTimeLeft = scene_.feverDuration;
    game_.set(keys::stageMonster, 1);
    if (frames_++ % framesBetweenTaps == 0)
        game_.tap({400, 900});
    game_.wait(engine::Director::frameSeconds);
    game_.takeEvents();
}

} // namespace vortanel
