/*
 * Starts the main scene and gives it its frame: saved gold, short number texts, music changes and
 * timed calls. create() makes the object and init() builds it in a fixed order: saved values and
 * sound first, then the nodes, then the texts that need those nodes. Gold lives in the `gold`
 * member during play and goes to the store as text through onGoldSave() or onGoldSaveFever().
 */
#include "Classes/game/GameScene.h"

#include "Classes/app/BuildSettings.h"
#include "Classes/app/Scenes.h"
#include "Classes/common/Effect.h"
#include "Classes/common/Iris.h"
#include "Classes/common/Layers.h"
#include "Classes/common/NumberText.h"
#include "Classes/common/Volume.h"
#include "Classes/game/Preload.h"
#include "Classes/game/Stages.h"
#include "engine/net/HttpClient.h"

#include <cfloat>
#include <sstream>

namespace vortanel {
namespace {

double savedGold() {
    double gold = 0;
    // An empty or unreadable text leaves 0, which is also what a negative amount or NaN becomes on
    // the next line.
    std::istringstream(store().get(keys::goldStr)) >> gold;
    return gold > 0 ? std::min(gold, DBL_MAX) : 0;
}

} // namespace

Ref<GameScene> GameScene::create() {
    auto scene = std::make_shared<GameScene>();
    scene->init();
    return scene;
}

Ref<engine::Scene> GameScene::createScene() {
    return engine::Scene::create(create());
}

engine::SceneKind scenes::game() {
    return {GameScene::createScene, gamePictures};
}

void GameScene::init() {
    scenes::decodeGameAhead(); // Most of it began as the switch into the scene did.
    openIris(*this, layer::openingIris);
    if (store().get(keys::firstBoot) == 0) {
        store().set(keys::firstBoot, 1);
        after(1.5f, call(&GameScene::onFirstBootTutorial));
    }
    const int stage = store().get(keys::stage);
    // Must come before onGoldSave() below, which writes this member to the store and would save 0
    // over the player's gold.
    gold = savedGold();
    engine::log("{:f}", gold);
    store().set(keys::partyLevel[Swat], 1);
    store().set(keys::chargedCoinUketorihantei, 0); // The last scene's button went with it.

    preloadBattleSounds();
    applySavedVolumes(battleMusicVolumes);
    // Read after the saved setting is applied, since the fades scale this value.
    bgmVolume = audio().musicVolume();
    audio().playMusic(bandOf(stage).music);

    add(screenTapShield, screenTapShield->position(), layer::tapShield);
    addTopBar();
    addStage();
    addTabBar();
    addMenuBack();
    addSkillBar();
    stageTapField = add(createTapField(call(&GameScene::onStageTap)), size().center(), 51);
    addFighters();
    onPartyAtkStart();
    setHeroView();
    setPartyView();
    setBoostView();
    setShopView();

    addMonsterSlots();
    // A boss who rises again is fought in one go: a game left at his second form starts at his first.
    const Boss* boss = bossOn(stage);
    // With the boss on wave 10, a saved wave 11 goes back to 10. dressStage() below reads the
    // corrected value.
    if (boss && boss->secondForm && store().get(keys::stageMonster) == boss->wave + 1)
        store().set(keys::stageMonster, boss->wave);
    onMonsterSet();
    addBossTimer();
    dressStage(stage, store().get(keys::stageMonster));
    add(createScreenTexture(), size().center(), layer::grain);

    onGoldSave();
    reloadEconomy();
    preloadBattlePictures();
    preloadScreenPictures();

    appVersion = buildSettings().version;
    engine::http().get(buildSettings().reviewSwitchUrl(),
                       std::bind_front(&GameScene::onReviewSwitchResponse, this));
    after(4, call(&GameScene::onVideoCanShow), tag::videoCheck);
    if (store().get(keys::campaignCheck) == 0)
        onCampaign();
    everyFrame(call(&GameScene::update));
}

// Picks up what the host, the time away and the review request have left in the store.
void GameScene::update() {
    takeVideoResult();
    offerOfflineGold();
    takeReviewReward();
}

void GameScene::schedule(Tick tick, float interval, engine::Tag tag) {
    // The tick receives the set interval, not the measured time: 0.5 for a half-second schedule.
    every(
        interval, [=, this] { (this->*tick)(interval); }, tag);
}

void GameScene::onKeyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::Back)
        director().end();
}

void GameScene::onValueShort() {
    shortenInPlace(valueShortInput, valueShortOutput);
}

std::string GameScene::shortText(double value) {
    // The value travels through two members because onValueShort() takes no arguments.
    valueShortInput = value;
    onValueShort();
    return valueShortOutput;
}

void GameScene::onTextReload() {
    const int stage = store().get(keys::stage);
    stageTitleLabel->setText(stageTitle(stage));
    WaveLabel->setText(waveTitle(stage, store().get(keys::stageMonster)));
    HeroLvLabel->setText(fmt::format("Lv.{}", store().get(keys::level)));
    goldLabel->setText(shortText(gold));
    diaLabel->setText(shortText(store().get(keys::dia)));
    orbLabel->setText(shortText(store().get(keys::orb)));
}

void GameScene::onGoldSaveFever() {
    // Writes plain digits without an exponent, so 1500 becomes 1500.000000, which savedGold()
    // reads back.
    store().set(keys::goldStr, fmt::format("{:f}", gold));
    onTextReload();
}

void GameScene::onGoldSave() {
    onGoldSaveFever();
    onPartyBtnImgReload();
}

void GameScene::earn(double amount) {
    // A sum that overflows to infinity is cut to DBL_MAX.
    gold = std::min(gold + amount, DBL_MAX);
}

void GameScene::onBgmFadeout() {
    fadeMusicOut(*this, bgmVolume);
}

void GameScene::onBgmFadeIn() {
    const int stage = store().get(keys::stage);
    // A fever's track wins over a boss's, and that over the stage's own.
    audio().playMusic(isFever() ? "bgm_fever.mp3" : bossFight ? bossMusic(stage) : bandOf(stage).music);
    fadeMusicIn(*this, bgmVolume);
}

void GameScene::changeMusic() {
    onBgmFadeout();
    // The fade-out stops the music at 1 s; starting the new track sooner would let that stop
    // silence it.
    after(1.1f, call(&GameScene::onBgmFadeIn));
}

} // namespace vortanel
