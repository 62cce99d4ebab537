#include "Classes/app/Scenes.h"
#include "Classes/common/Iris.h"
#include "Classes/common/Layers.h"
#include "Classes/game/GameScene.h"

namespace vortanel {
namespace {

/// From leaving the fight to the story scene's start; the screen is black from when the iris has closed.
constexpr float storySwitchSeconds = 3.5f;

} // namespace

void GameScene::onEventView() {
    if (std::exchange(leavingForStory, true))
        return;
    closeMenuIfOpen();
    onBgmFadeout();
    leaveFight();
    if (FState == FeverState::Charging || SKtate == SkillState::Charging || Swatstate == SwatState::Charging)
        cancel(tag::skillCharge);
    monsterWanderStop = true;

    add(createTapShield(), size().center(), layer::leavingForStory);
    closeIris(*this, layer::leavingForStory);
    after(0, scenes::decodeEpisodeAhead);
    timeline()
        .at(irisClosingSeconds, call(&GameScene::onIrisClosed))
        .at(storySwitchSeconds, call(&GameScene::onStorySceneSwitch));
}

void GameScene::onIrisClosed() {
    addBlackCover(*this);
    director().replaceScene(scenes::episode(), storySwitchSeconds - irisClosingSeconds);
    for (int slot = 0; slot < crowdSize; ++slot)
        monsterNodes[slot]->cancel(driftTag(slot));
}

// Removing the layer empties it and ends everything that it had armed, in the frame of the switch.
void GameScene::onStorySceneSwitch() {
    remove();
}

} // namespace vortanel
