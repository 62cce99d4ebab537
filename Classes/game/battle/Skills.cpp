/*
 * Builds the bar of three skill buttons, runs the charge of the first two and carries out the
 * lightning strike of the first. A scheduled tick raises the charge kept in the store while a
 * skill's state is Charging, and sets the state to Ready once the charge is full. A press starts
 * the lightning only from Ready; Running then holds the count at zero until the strike's timeline
 * sets Charging again. The bar must be built before a charge is shown, since that goes through the
 * meters, labels and buttons it fills in.
 */
#include "Classes/game/GameScene.h"
#include "Classes/game/battle/SharedEffects.h"

namespace vortanel {
namespace {

/// Shows how far a skill has charged, and tells whether it is ready.
bool showCharge(int seconds, int full, engine::Gauge& meter, Label& label, Button& button,
                std::string_view readyPicture) {
    const int left = full - seconds;
    // The casts come before the division, because whole numbers would give 0 until the charge is
    // full. At 30 of 120 seconds the meter stands at 25.
    meter.setPercent(static_cast<float>(seconds) / static_cast<float>(full) * 100);
    // With 125 seconds left this reads 02:05. A full charge blanks the text, and a count beyond
    // full does the same.
    label.setText(left > 0 ? fmt::format("{:02}:{:02}", left / 60, left % 60) : "  ");
    if (left <= 0)
        button.setPictures(readyPicture);
    return left <= 0;
}

} // namespace

// Skill 1 sits in the middle of the screen, 0 one step to its left and 2 one step to its right, a
// step being the width of the base picture plus a gap of 1.2 units.
Vec2 GameScene::skillPosition(int skill, float y) const {
    return {winWidth / 2 +
                static_cast<float>(skill - 1) * (engine::pictureSize("skill_baseImage.png").width + 1.2f * u),
            y * u};
}

void GameScene::addSkillBar() {
    const auto addSkill = [this](int skill, std::string_view picture,
                                 void (GameScene::*pressed)(TouchPhase)) {
        const auto base = add(Sprite::create("skill_baseImage.png"), skillPosition(skill, 8), 100);
        const Vec2 middle = base->size().center();
        const auto meter = base->add(engine::Gauge::create("skill_meterImage.png"), middle);
        const auto button = base->add(Button::create(picture), middle);
        // Binding the scene leaves the touch phase as the one argument the button supplies. The
        // handler holds a bare pointer to the scene, so it must not be called after the scene is
        // gone.
        button->setTouchHandler(std::bind_front(pressed, this));
        return std::tuple(base, meter, button,
                          base->add(Label::create("  ", {fonts::bold, 0.9f * u}), middle));
    };
    std::tie(skillBaseA, skillMeterA, skillBtnA, skillTimeLabelA) =
        addSkill(0, "skill_lightOff.png", &GameScene::onSkillABtnPressed);
    std::tie(skillBaseB, skillMeterB, skillBtnB, skillTimeLabelB) =
        addSkill(1, "skill_feverOff.png", &GameScene::onSkillBBtnPressed);
    std::tie(skillBaseC, skillMeterC, skillBtnC, skillTimeLabelC) =
        addSkill(2, "skill_swat_swat.png", &GameScene::onSkillCBtnPressed);
    Swatstate = SwatState::Running;
    // The result is dropped here: a saved charge that is already full shows at once, but the state
    // turns to Ready only in the tick.
    showLightningCharge();
    showFeverCharge();
    schedule(&GameScene::onSkill_timeHerasu, 1, tag::skillCharge);
}

bool GameScene::showLightningCharge() {
    return showCharge(store().get(keys::skillATime), keys::skillATime.max, *skillMeterA, *skillTimeLabelA,
                      *skillBtnA, "skill_lightOn.png");
}

bool GameScene::showFeverCharge() {
    return showCharge(store().get(keys::skillBTime), keys::skillBTime.max, *skillMeterB, *skillTimeLabelB,
                      *skillBtnB, "skill_feverOn.png");
}

void GameScene::onSkill_timeHerasu(float) {
    // Ready and Running both skip the count, so a full charge stays as it is until it is spent.
    if (SKtate == SkillState::Charging) {
        store().add(keys::skillATime, 1);
        if (showLightningCharge())
            SKtate = SkillState::Ready;
    }
    if (FState == FeverState::Charging) {
        store().add(keys::skillBTime, 1);
        if (showFeverCharge())
            FState = FeverState::Ready;
    }
}

bool GameScene::canStartSkill(TouchPhase phase) const {
    return phase == TouchPhase::Began && isGateOpen() && braveAtkPhase == AttackPhase::Idle;
}

void GameScene::onSkillABtnPressed(TouchPhase phase) {
    if (!canStartSkill(phase) || SKtate != SkillState::Ready)
        return;
    playSound(sounds::confirm);
    onSkillA_Start();
}

void GameScene::onSkillA_Start() {
    store().set(keys::skillATime, 0);
    SKtate = SkillState::Running;
    // showCharge only ever puts the lit picture on, so the unlit one has to be put back by hand.
    skillBtnA->setPictures("skill_lightOff.png");
    BravePlayer->playOnce("brave_skill/skill");
    timeline()
        .at(0.6f,
            [this] {
                showEffect(*StageBg, {"skillA_effect.png", 4, 4, 0.06875f},
                           {.at = units(24, 30.5f), .z = 36, .scaleY = 3.4f, .anchor = anchor::bottom},
                           shownFor(1.08f));
                onScreenShake();
            })
        .at(0.75f, [this] { showLightningSparks(*StageBg, 42, 37); })
        .at(0.82f, call(&GameScene::strikeLightning))
        .at(1.9f, [this] {
            SKtate = SkillState::Charging;
            braveAtkPhase = AttackPhase::Idle;
            BravePlayer->playForever("brave_stance/stance");
        });
}

void GameScene::strikeLightning() {
    showLightningSparks(*StageBg, 42, 15);
    // Worked out at the moment of the strike, so it uses the tap damage of that moment and not of
    // the press. At 500 percent it is five times the tap damage.
    lightningDamage = tapDamage * (lightningPercent / 100);
    playSound("se_party14_2.mp3");
    hitAll(0.02f, lightningDamage, lightningDamage);
}

} // namespace vortanel
