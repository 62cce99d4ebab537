#include "Classes/common/Effect.h"
#include "Classes/common/Layers.h"
#include "Classes/common/Scenery.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/Stages.h"

namespace vortanel {
namespace {

/// How far the open menu pushes the battlefield up.
constexpr float menuLift = 3.5f * u;

} // namespace

void GameScene::addStage() {
    setStageBg(Scenery::create());
    stageBgHomeX = winWidth / 2;
    stageBgHomeY = winHeight - StageBg->height() / 2;
    add(StageBg, {stageBgHomeX, stageBgHomeY}, 50);
    setStageTapShieldMenu(
        StageBg->add(createTapShield(), offScreen({winWidth, winHeight}, nearParking), layer::stageShield));
}

void GameScene::dressStage(int stage, int wave) {
    // Once a boss who rises again lies beaten on his own stage, the battle goes on back home.
    const Boss* boss = bossOn(stage);
    const bool isBeaten = boss && boss->secondForm && wave > boss->wave + 1;
    const StageBand& band = bandOf(isBeaten ? 1 : stage);
    StageBg->setPicture(band.picture);

    if (weather)
        weather->remove();
    const float screenBottom = StageBg->height() - winHeight;
    if (band.weather == Weather::Smoke)
        weather = addSmoke(*StageBg, screenBottom + 4 * u);
    else if (band.weather == Weather::Fire)
        weather =
            StageBg->add(ParticleSystem::create("particle_bgFire.plist"), {winWidth / 2, screenBottom}, 130);

    if (boss && boss->entrance == Entrance::Final && wave == boss->wave) {
        StageBg->setScale(2.2f);
        StageBg->run({act::scaleTo(3.5f, 1, ease::out(4))});
    }
}

// The slide and the shake both move the stage relatively, so that they can overlap in any way.
void GameScene::liftStage(engine::Ease ease) {
    const float lift = MEState == MenuState::Open ? menuLift : 0;
    const float oldHomeY = std::exchange(stageBgHomeY, winHeight - StageBg->height() / 2 + lift);
    StageBg->run({act::moveBy(0.4f, {0, stageBgHomeY - oldHomeY}, ease)});
    cancel(tag::stageSlide);
    after(
        0.4f,
        [this] {
            StageBg->setPosition(Vec2{stageBgHomeX, stageBgHomeY} + shakeOffset);
        },
        tag::stageSlide);
}

void GameScene::shake(float stepSeconds, int steps) {
    static constexpr Vec2 offsets[] = {{-3, -3}, {2, 4}, {-4, -2}, {3, 2}, {-4, -2}};
    for (int step = 1; step <= steps; ++step)
        after(stepSeconds * static_cast<float>(step),
              [this, offset = step < steps ? offsets[step - 1] : Vec2{}] {
                  StageBg->setPosition(StageBg->position() + (offset - std::exchange(shakeOffset, offset)));
              });
}

} // namespace vortanel
