#pragma once

#include "Classes/app/Fonts.h"
#include "Classes/common/Crowd.h"
#include "Classes/common/ModalWindow.h"
#include "Classes/game/GameProperties.h"
#include "Classes/game/Holds.h"
#include "Classes/game/economy/Boosts.h"
#include "engine/ui/Gauge.h"

namespace vortanel {

/// Everything else that the main scene keeps between frames. What must outlive it is in the store.
struct GameState : GameProperties {
    template <class T>
    using PerSlot = std::array<T, crowdSize>;

    const float winWidth = director().winSize().width, winHeight = director().winSize().height;
    static constexpr float layoutUnit = u;
    const std::string_view fontPath = fonts::path();
    /// The music's volume when no fade is under way.
    float bgmVolume = 0;
    std::string appVersion;

    // Windows. Each closes itself; these only name the latest of their kind.
    std::string alertText, shareText;
    Ref<ModalWindow> alertLayer, popupLayer, tutorialLayer, settingLayer, eventArchiveLayer, statsLayer;
    std::array<Ref<Label>, 8> settingRowLabels, statValueLabels;
    /// A tutorial that came due while another was on the screen; it opens once that one is closed.
    bool nextTutorialHeld = false, goldTutorialHeld = false;
    bool pauseShareBusy = false, cameraShareBusy = false;
    bool leavingForStory = false;

    // The frame around the battlefield.
    const Ref<Menu> screenTapShield = createTapShield();
    Holds holds{screenTapShield};
    /// A tap on either strikes: the one over the stage, and the one that the menu's back carries above it.
    Ref<Menu> stageTapField, menuTapField;
    Ref<Label> stageTitleLabel, goldLabel, diaLabel, orbLabel;
    Ref<Sprite> menuBack;
    Ref<Menu> menuBtn;
    static constexpr float bannerOffset = 0;
    float stageBgHomeX = 0, stageBgHomeY = 0;
    Vec2 shakeOffset;
    Ref<ParticleSystem> weather;

    // Skills: A is the lightning, B the fever, C the SWAT soldier.
    Ref<Sprite> skillBaseA, skillBaseB, skillBaseC;
    Ref<Button> skillBtnA, skillBtnB, skillBtnC;
    Ref<Label> skillTimeLabelA, skillTimeLabelB, skillTimeLabelC;
    Ref<engine::Gauge> skillMeterA, skillMeterB, skillMeterC;
    Ref<ParticleSystem> braveFeverParticle;
    double lightningDamage = 0, feverGoldPerTap = 0;
    float feverTimeLeft = 0;

    // Worked out from the saved levels by the two reloads.
    double tapDamage = 0;
    std::array<double, partySize> partyDamage{};
    float lightningPercent = 0, feverDuration = 0, swatDuration = 0;
    std::array<std::array<double, 2>, boostCount> boostEffect{};
    double braveDmgPercent = 0, partyDmgPercent = 0, dropGoldPercent = 0;
    double crtChancePercent = 0, crtDmgPercent = 0, prestigeDiaPercent = 0;
    float prestigeLevelDia = 0, prestigePartyDia = 0;
    int prestigeOrb = 0;

    // The panels.
    double gold = 0;
    double valueShortInput = 0;
    std::string valueShortOutput;
    /// Set once a batch of level-ups has played its sound and sparkle.
    bool levelUpEffectDone = false;
    float holdRepeatDelay = 1;
    Ref<Button>& prestigeBtn = heroRows[PrestigeRow].button;
    int prestigeStoryChoice = 0;
    std::array<Ref<Layer>, partySize> partyRowLayers;
    /// For each member after the first.
    std::array<Ref<Layer>, partySize - 1> partyCoverLayers;
    std::array<float, partySize - 1> partyRowY{};
    Ref<Layer> boostLayer, shopLayer;
    std::array<PanelRow, boostCount> boostRowNodes;
    std::array<Ref<Layer>, boostCount> boostRowLayers, boostCoverLayers;
    std::array<Ref<Button>, boostCount> boostBuyBtns;
    std::array<float, boostCount> boostRowY{};
    Ref<Label> boostSummaryLeft, boostSummaryRight;

    // The gacha and its latest prize.
    Ref<AnimationPlayer> gachaMachinePlayer;
    Ref<Sprite> gachaBall;
    Ref<Menu> gachaTapShield;
    bool gachaItemOwned = false;
    std::string gachaItemImage, gachaItemName, gachaItemText, gachaRarityText;

    // Rewards from outside the battle.
    enum class VideoReward { None, Skills, Orbs };
    VideoReward videoRewardKind = VideoReward::None;
    /// Whether the debug log has said that videos are not ready yet, since they last were.
    bool videoWaitLogged = false;
    Ref<Button> videoSkillBtn, videoOrbBtn, chargedCoinBtn;
    Ref<Label> videoSkillBtnLabel, videoOrbBtnLabel;
    Ref<Sprite> chargedCoinGlow;
    int chargedCoinSeconds = 0;

    // The twelve monster slots.
    struct HitPoints {
        double hp = 0, hpMax = 0;
    };
    struct HpBar {
        Ref<Sprite> base, bar;

        void setOpacity(int opacity) const { base->setOpacity(opacity), bar->setOpacity(opacity); }
    };
    PerSlot<bool> monsterDead{};
    PerSlot<HitPoints> monsterHp;
    PerSlot<HpBar> monsterHpBars;
    PerSlot<Ref<Layer>> monsterNodes;
    PerSlot<Ref<AnimationPlayer>> monsterPlayers;
    PerSlot<std::string> monsterAnimNames;
    PerSlot<float> monsterHomeX{}, monsterHomeY{};
    std::string_view monsterPack;
    /// How far the wave, or the boss, has faded in.
    int monsterAlpha = 0;
    bool monstersSpawned = false, monsterWanderStop = false;

    // The boss. Its nodes are null until the first has been built.
    bool bossFight = false;
    std::string bossAnimName;
    float bossWidth = 0, bossHeight = 0, bossScale = 0, bossHpScale = 0, bossPosX = 0, bossPosY = 0;
    double bossHp = 0, bossHpMax = 0;
    Ref<Layer> bossLayer;
    Ref<AnimationPlayer> bossPlayer;
    Ref<Sprite> bossHpBarBase, bossHpBar, bossTimePanel;
    Ref<Label> bossTimeLabel;
    Ref<engine::Gauge> bossTimeMeter;
    float bossTimeLeft = 60, bossTimeMax = 0;

    // Attacks under way.
    enum class AttackPhase { Idle = 0, FirstSwing = 1, SecondSwing = 2, Returning = 5 };
    AttackPhase braveAtkPhase = AttackPhase::Idle;
    float atkPosX = 0, atkPosY = 0, dragonTargetX = 0, dragonTargetY = 0;
    float party09TargetX = 0, party09TargetY = 0, party10TargetX = 0, party10TargetY = 0, party11TargetX = 0,
          party11TargetY = 0;
    int atkPosZ = 0, party09TargetZ = 0, party10TargetZ = 0, party11TargetZ = 0;
    double singleHitDamage = 0;
    bool swatShooting = false;
    Ref<Layer> summonerEffectLayer;

    /// How coins are thrown: their scale, how far below the drop point a front coin starts (in layout
    /// units), the width of its sideways jump and the least height of its leap.
    struct CoinStyle {
        float scale, rise;
        int spread, jumpBase;

        /// A back coin starts a little higher and leaps a little less.
        constexpr CoinStyle behind() const { return {scale, 3, spread, 120}; }
    };
    /// Out of an ordinary monster, out of a boss, and off a boss for each tap of a fever.
    static constexpr CoinStyle monsterCoins{0.5f, 3.5f, 80, 120}, bossCoins{0.7f, 4.5f, 150, 160},
        feverBossCoins{0.7f, 4, 120, 180};

    // Where the next coins drop, and the style of the last ones, which the extra coin of a fever kill keeps.
    float coinX = 0, coinY = 0, coinScale = 0.5f, coinRise = 3.5f;
    int coinZ = 0, coinSpread = 80, coinJumpBase = 120;

    bool isGateOpen() const { return MState == MonsterState::Active; }
    bool isFever() const { return FState == FeverState::Running; }
    Vec2 atkPos() const { return {atkPosX, atkPosY}; }
    Vec2 bossPos() const { return {bossPosX, bossPosY}; }
};

} // namespace vortanel
