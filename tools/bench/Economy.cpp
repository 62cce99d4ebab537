#include "Classes/game/GameScene.h"
#include "tools/bench/HeavyScene.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/Samples.h"

namespace vortanel::bench {

// Before each call the gold changes, as after a kill, and so does a level, as under a held button.
Figures measureEconomy(Runner& game) {
    HeavyScene::prepareSave(game);
    game.set(keys::level, 1200);
    for (int member = 0; member < partySize; ++member)
        game.set(keys::partyLevel[member], 800);
    GameScene& scene = game.launchInto<GameScene>();

    Samples saves, reloads;
    scene.gold = 1e45;
    for (int round = 0; round < 1000; ++round) {
        scene.gold *= 1.01;
        saves.add(millisecondsOf([&] { scene.onGoldSave(); }));
        game.set(keys::level, 1200 + round % 2);
        reloads.add(millisecondsOf([&] { scene.onBoostViewReload(), scene.onPartyViewReload(); }));
    }
    return {{"goldSaveMs", saves.median(), "a gold save at hero level 1200, with every member at 800"},
            {"reloadMs", reloads.median(), "a reload of all the panels, likewise"}};
}

} // namespace vortanel::bench
