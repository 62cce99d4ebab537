/*
 * Declares the scene class that ties battle, menu and side screens together through shared state
 * more than through parameters. A button, timer or table entry reaches a public operation, often
 * one without arguments; that operation works on `GameState` members and can pass the work on to
 * private helpers. call() turns an argument-free operation into a callback, and schedule() repeats
 * one that takes a float. create() is the way in: it makes the object and runs init(), after which
 * update() runs in every frame.
 */
#pragma once

#include "Classes/app/Keys.h"
#include "Classes/game/GameState.h"
#include "Classes/game/NumberedEntries.h"
#include "Classes/game/Tags.h"

#include <optional>
#include <tuple>

namespace engine {
struct HttpResponse;
}

namespace vortanel {

// Declarations may return or refer to these while they are incomplete; a file that calls or
// defines such an operation needs the full type.
struct GoldSource;
struct PrestigeReward;
struct Tutorial;

/// The main scene: the battle, the upgrade menu and the side screens. Its data is in `GameState`; each group
/// of operations below is defined in the file that its comment names.
/// The entries come first, since UBSan misjudges calls through pointers to members of a later base.
class GameScene : public NumberedEntries, public Layer, public GameState {
public:
    // Returns a scene on which init() has already run; createScene() wraps the same result in an
    // engine scene.
    static Ref<GameScene> create();
    static Ref<engine::Scene> createScene();

    // GameScene.cpp: the frame.
    void onKeyReleased(engine::KeyCode key) override;
    // Shortens `valueShortInput` into `valueShortOutput`. Code that has a value at hand can use
    // shortText(), which sets the one and returns the other.
    void onValueShort();
    void onTextReload();
    // Saves through onGoldSaveFever(), which also refreshes the labels, and then calls
    // onPartyBtnImgReload().
    void onGoldSave();
    /// Saves gold without refreshing the buttons, for the many small sums of a fever.
    void onGoldSaveFever();
    // Both fades scale `bgmVolume`, which they read as they go, so it must keep the full volume
    // and not a faded one.
    void onBgmFadeout();
    void onBgmFadeIn();

    // Hud.cpp
    void onPauseBtnPressed() { onPauseMenu(); }
    void onEscapeBtnPressed();
    void onHeroTabPressed();
    void onPartyTabPressed() { onPartyOpen(); }
    void onBoostTabPressed() { onBoostOpen(); }
    void onShopTabPressed() { onShopOpen(); }
    void onCloseBtnPressed();
    void onMenuBtnPressed();
    void onSettingBtnPressed();

    // battle/Waves.cpp
    void onMonsterSet();
    void onMonsterFadeInStart();
    void onMonsterFadeIn();

    // battle/Boss.cpp
    void onMonsBossSet();
    void onMonsterBossFadeIn();
    // The unnamed float is there to match `Tick`, the form that schedule() takes.
    void onBossTimeHerasu(float);
    void onDamageBossHerasu();
    void onMonsLastBossSet();
    void onBossDeathReward();
    void onBossDeathEpisodeTrigger();

    // battle/Escape.cpp
    void onAlertEscape();
    void onAlertLastEscape();
    void onMonsterBossFadeOut();

    // battle/Hero.cpp
    void onStageTap();
    void onStageTapAboveMenu() { onStageTap(); }
    void onBraveAtk00();
    // Gives swing() its phase, so that the swing can be used as a `Step`, which carries no
    // argument.
    void onBraveAtk01() { swing(AttackPhase::FirstSwing); }
    void onBraveAtk02() { swing(AttackPhase::SecondSwing); }
    void onBraveAtkStream(float);

    // battle/Damage.cpp
    void setAtkPos();
    void onShowDamage();
    void onSwatShowDamage();
    void onPartySingleDmg();

    // battle/Kills.cpp
    void onDamageHerasu();
    void onCoinAppar();
    void onCoinFeverKeisan();
    void onCoinAnime() { throwCoin(lastCoinStyle(), coinZ); }
    // After a throw in the style of `bossCoins` (0.7, 4.5, 150, 160) this one uses 0.7, 3, 150,
    // 120, one z lower, so it is drawn behind the front coin.
    void onCoinAnimeBack() { throwCoin(lastCoinStyle().behind(), coinZ - 1); }

    // battle/Stage.cpp
    void onScreenShake() { shake(0.04f, 6); }
    // Passes an eighth of the plain shake's step time and one step fewer.
    void onScreenShakeCRT() { shake(0.005f, 5); }

    // battle/Skills.cpp and battle/Fever.cpp
    void onSkill_timeHerasu(float);
    void onSkillABtnPressed(TouchPhase phase);
    void onSkillBBtnPressed(TouchPhase phase);
    /// The soldier never leaves, so there is nothing to start.
    void onSkillCBtnPressed(TouchPhase) {}
    void onSkillA_Start();
    void onSkillB_Start();
    void onFeverTimeCountDown(float);

    // battle/Party.cpp
    void onPartyAtkStart();
    void onPartyAtkStop();
    // The table in EntryTables.h gives the fifteenth member this attack and nothing else, so it
    // has no level-up or button operation there.
    void onParty15Atk(float);

    // battle/SingleAttacks.cpp
    void onParty01Atk(float);
    // EntryTables.h builds these names from the two-digit number, so a renamed attack must keep a
    // form that its macro can still produce.
    void onParty02Atk(float);
    void onParty03Atk(float);
    void onParty04Atk(float);
    void onParty06Atk(float);
    void onParty07Atk(float);

    // battle/ScatteredAttacks.cpp
    void onParty05Atk(float);
    void onParty05AtkChoice();
    void onParty08Atk(float);
    void onParty08AtkChoice();
    void onParty09Atk(float);
    void onParty09_2posAtk();
    void onParty09_2Atk();
    void onParty10Atk(float);
    void onParty10_2posAtk();
    void onParty10_2Atk();
    void onParty11Atk(float);
    void onParty11_2posAtk();
    void onParty11_2Atk();

    // battle/AreaAttacks.cpp
    void onParty12Atk(float);
    void onParty13Atk(float);
    void onParty13Atk2();
    void onParty14Atk(float);

    // economy/Panels.cpp and economy/BoostPanel.cpp
    void setHeroView();
    void setPartyView();
    void setBoostView();
    void onBoostViewReload();

    // economy/Reload.cpp
    void onPartyViewReload();
    void onPartyBtnImgReload();

    // economy/LevelUps.cpp
    void onHeroLvUp();
    void onLightLvUp();
    // The row and the key must name the same skill: the one is passed for the panel, the other for
    // the saved level.
    void onFeverLvUp() { buyTimedSkillLevel(FeverRow, keys::feverLevel); }
    void onSwatLvUp() { buyTimedSkillLevel(SwatRow, keys::swatLevel); }
    // One per skill, because a `Tick` cannot say what it should buy; repeatLevelUp() gets the
    // single purchase as a `Step`.
    void onHeroLvUpStream(float) { repeatLevelUp(&GameScene::onHeroLvUp); }
    void onLightLvUpStream(float) { repeatLevelUp(&GameScene::onLightLvUp); }
    void onFeverLvUpStream(float) { repeatLevelUp(&GameScene::onFeverLvUp); }
    void onSwatLvUpStream(float) { repeatLevelUp(&GameScene::onSwatLvUp); }

    // economy/Tabs.cpp
    void onHeroOpen();
    void onPartyOpen();
    void onBoostOpen();
    void onShopOpen() { selectTab(SceneState::Shop); }
    void onMenuOpen();
    void onMenuClose();

    // economy/Prestige.cpp
    void onPrestageBtnPressed(TouchPhase phase);
    void onPrestageAlert();
    void onPrestageAlertStoryChoice();
    void onRouteBtnPressed(int story);
    void onStoryChoiceClosePressed() { playSound(sounds::confirm); }
    void onPrestageNoPressed() { reloadEconomy(); }
    void onPrestageYesPressed();
    void onPrestage();
    void onPrestage2();

    // economy/Gacha.cpp
    void onGachaBtnPressed();
    void onAlertGacha();
    void onGachaAction();
    void onGachaGetItem();
    void onGachaGetAlert();

    // screens/Alerts.cpp and screens/Review.cpp
    void onAlertSingle();
    void onAlertAutoRemove();
    void onAlertReview();
    void onReviewSwitchResponse(const engine::HttpResponse& response);
    void onReviewReward();

    // screens/Tutorials.cpp
    void onFirstBootTutorial();
    void onGoldTutorial();
    void onTutorial_tap();
    void onTutorial_menu();
    void onTutorial_light();
    void onTutorial_swat();
    void onTutorial_fever();
    void onTutorial_gold();

    // screens/Settings.cpp
    void onSettingOpen();
    void onBgmBtnPressed();
    void onSeBtnPressed();
    void onNotificationBtnPressed() { toggleSetting(keys::notification); }
    void onCriticalBtnPressed() { toggleSetting(keys::criticalFlash); }
    void onOfficialLinkBtnPressed(int account);
    void onRecommendedAppBtnPressed(int app);
    void onSettingCloseBtnPressed();

    // screens/SidePanels.cpp
    void onStatViewOpen();
    void onStatViewReload();
    void onStatsBtnPressed();
    // This and the archive pair below need their layer to exist; `statsLayer` and
    // `eventArchiveLayer` start out null.
    void onStatsCloseBtnPressed() { slideSidePanelOut(*statsLayer); }
    void onEventViewOpen();
    void onArchiveBtnPressed() { slideSidePanelIn(*eventArchiveLayer); }
    void onArchiveCloseBtnPressed() { slideSidePanelOut(*eventArchiveLayer); }
    void onArchivePlayBtnPressed(int episode);

    // screens/StorySwitch.cpp
    void onEventView();
    void onIrisClosed();
    void onStorySceneSwitch();

    // screens/Videos.cpp. The last five are for a video service that reports by direct calls.
    void setShopView();
    void onVideoCanShow();
    void onFeverEndVideoOffer();
    void onAlertVideo();
    void canShow() {}
    void prepareSuccess(const char* zone);
    void startPlaying(const char* zone, const char* video);
    void finishedPlaying(const char* zone);
    void failedPlaying(const char* zone);
    void adClose(const char* zone);

    // screens/Pause.cpp
    void onPauseMenu();
    void onCameraBtnPressed();
    void onTweet();

    // screens/Gifts.cpp
    void onChargedCoinBtn();
    void chargedCoinGetBtn();
    void onCampaign();

private:
    using Step = void (GameScene::*)();
    using Tick = void (GameScene::*)(float);

    /// What a blow lands on: a monster slot, or the boss.
    struct Target {
        // Empty when the target is the boss.
        std::optional<int> slot;
        Vec2 position;
        int z;
        /// The node that effects can ride on, and the middle of the body within it.
        Ref<Node> node;
        Vec2 center;
        Ref<AnimationPlayer> player;
        /// What its animations are named after.
        std::string_view name;
        HpBar meter;

        // The order x, y, z matches groups of fields such as `atkPosX`, `atkPosY` and `atkPosZ`,
        // so the tuple can be assigned to them with std::tie.
        std::tuple<float, float, int> record() const { return {position.x, position.y, z}; }
    };

    /// An operation of this scene as a callback.
    std::function<void()> call(Step step) {
        // Captures a plain pointer, so the callback does not keep the scene alive and must not run
        // after it is gone.
        return [=, this] { (this->*step)(); };
    }
    void schedule(Tick tick, float interval, engine::Tag tag);

    // GameScene.cpp and Hud.cpp
    void init();
    void update();
    std::string shortText(double value);
    // Queues the fade-in 1.1 s after the fade-out starts. The track is chosen when the fade-in
    // runs, so a fever that ends in between no longer counts.
    void changeMusic();
    void addTopBar();
    void addTabBar();
    void addMenuBack();
    void showEscapeButton(bool shown);

    // battle/
    void addStage();
    void dressStage(int stage, int wave);
    void liftStage(engine::Ease ease);
    void shake(float stepSeconds, int steps);
    void addFighters();
    void addMonsterSlots();
    void placeMonsters();
    enum class Fade { In, Out };
    /// One step of the fade of the monsters or the boss: `monsterAlpha` moves a step towards its end and
    /// `show` shows it; `again` follows a moment later until the end is reached, and then `then` runs.
    void stepFade(Fade fade, Step again, void (GameScene::*show)(int alpha),
                  const std::function<void()>& then);
    // This, showMonsters() and setBossAlpha() have the form that stepFade() takes as `show`.
    void showSurvivors(int alpha);
    void showMonsters(int alpha);
    // Overrides stay reachable for the base class through the virtual call, even though they are
    // private here.
    void setUpMonster(int slot) override;
    void wander(int slot) override;
    void reviveMonsters();
    void addBossTimer();
    void buildBoss(float hpFactor);
    void setBossAlpha(int alpha);
    void resetBossTimer();
    void showBossTime();
    void bringBossIn();
    void startBossFight();
    void playBossDeath();
    void askAboutBoss(std::string_view yesSound, Step yes);
    void escape();
    void timeOut();
    void retreat();
    void leaveFight();
    void clearField();
    void endTransition();
    void swing(AttackPhase phase);
    void slash(AttackPhase phase);
    void followBraveWithAura();
    Target targetAt(std::optional<int> slot) const;
    // An empty result means that there is nothing to hit, so callers must check it before use.
    std::optional<Target> firstTarget() const;
    std::optional<Target> randomTarget() const;
    // Returns a reference to the live value, so that damage can be subtracted in place.
    double& hitPointsOf(const Target& target);
    void hit(const Target& target, double damage);
    void hitAll(float gapSeconds, double monsterDamage, double bossDamage);
    void hitFirstTarget(double damage);
    void showCritical();
    void showHit(double damage, bool critical, std::string_view blood);
    void wound(const Target& target, double damage);
    void killMonster(int slot);
    void clearWave();
    void advanceWave();
    GoldSource goldSource() const;
    void earn(double amount);
    // The values must stay in the order of CoinStyle's fields, as they are filled in by position.
    CoinStyle lastCoinStyle() const { return {coinScale, coinRise, coinSpread, coinJumpBase}; }
    /// Throws `count` front coins in this style, each with a back coin if `withBack`, and keeps the style.
    void throwCoins(const CoinStyle& style, int count, bool withBack);
    void throwCoin(const CoinStyle& style, int z);
    void addSkillBar();
    Vec2 skillPosition(int skill, float y) const;
    bool showLightningCharge();
    bool showFeverCharge();
    bool canStartSkill(TouchPhase phase) const;
    void strikeLightning();
    void burstIntoFever();
    void setFeverState(FeverState state);
    void enlist(int member, bool fever, int cloneOpacity);
    void rest(int member);
    void restSwat();
    // `show` is a plain function pointer, so a lambda passed for it cannot capture anything; what
    // it needs must come in as the target and the center.
    void castSpell(float seconds, Member caster, std::string_view sound,
                   void (*show)(Node& target, Vec2 center));
    void chargeAsBattleMaster();
    void punchAsBattleMaster();
    void diveAsDragonKnight();
    void sendNinjaClones();
    // The array behind `times` lives no longer than the caller's full expression, so a delayed
    // callback must copy the values it needs.
    void volley(std::initializer_list<float> times, Step aim, Step show);
    void dashAsLegend(int dash);
    void finishAsLegend();
    void recallLegend();

    // economy/
    void reloadEconomy();
    void reloadHeroRows();
    void showAffordability();
    void reloadPrestigeRow();
    void reloadMemberRow(int member);
    void addGachaMachine(Node& content);
    void addBoostSummary(Node& content);
    void reloadBoostRow(int item, int level);
    bool pay(double price);
    void celebrate(const PanelRow& row);
    void buyTimedSkillLevel(HeroPanelRow row, const keys::IntKey& level);
    void buyPartyLevel(int member) override;
    void hire(int member);
    void buyBoostLevel(int item) override;
    // `levelUp` and `stream` must belong together, as onHeroLvUp() and onHeroLvUpStream() do, or
    // holding the button would buy something other than a tap does.
    void pressLevelUpButton(TouchPhase phase, Step levelUp, Tick stream);
    void pressTenButton(TouchPhase phase, Step levelUp);
    void pressPartyButton(int member, TouchPhase phase) override;
    void pressPartyTenButton(int member, TouchPhase phase) override;
    void repeatLevelUp(Step levelUp);
    void repeatPartyLevelUp(int member) override;
    void selectTab(SceneState tab);
    void styleTabs(float seconds);
    void slideMenu();
    void closeMenuIfOpen();
    PrestigeReward pendingPrestige() const;
    void openPrestigeWindow(std::string_view picture);
    void rollGachaBall();
    void hideGachaBall(float drop);

    // screens/
    void alert(const LocalizedText& text);
    void openQuestion(std::string_view yesSound, std::function<void()> yes);
    void stopGameWhileOpen(ModalWindow& window);
    void openTutorial(const Tutorial& tutorial);
    void showNextTutorial();
    bool isTutorialOnScreen() const;
    void showHeldTutorial();
    void showSettingCaptions();
    void toggleSetting(const keys::IntKey& key);
    Ref<ModalWindow> openSidePanel(std::string_view title, Step close);
    void slideSidePanelIn(Node& panel);
    void slideSidePanelOut(Node& panel);
    void lightVideoButtons(bool lit);
    void playVideo(VideoReward reward);
    void payVideoReward();
    void resumeAfterVideo();
    // This, takeReviewReward() and offerOfflineGold() are polled in every frame, so a reward must
    // be cleared from the store as it is taken, or the next frame would find it again.
    void takeVideoResult();
    void takeReviewReward();
    void shareFromPause(const Ref<ModalWindow>& overlay);
    void offerOfflineGold();
};

} // namespace vortanel
