#pragma once

#include "Classes/common/Crowd.h"
#include "Classes/common/CrowdEntries.h"
#include "Classes/common/ModalWindow.h"
#include "Classes/common/Property.h"
#include "Classes/story/Script.h"
#include "engine/ui/ScrollView.h"

namespace vortanel {

/// Plays the episode saved under `keys::episodeNo` and then returns to the main scene. The scripts stage
/// their steps through the public members.
class EpisodeScene : public Layer, public CrowdEntries {
public:
    static Ref<EpisodeScene> create();
    static Ref<engine::Scene> createScene() { return engine::Scene::create(create()); }

    /// Leaves for the main scene behind a closing iris. Only the first call counts.
    void onGameView();
    /// Another way out, by a slow fade to black.
    void onEventSkip();

    /// Begins the first of the steps, from which the rest follow.
    void runStep(Steps steps);
    /// The step of the story that began last; null before the first.
    const StoryStep* currentStep() const { return currentStep_; }
    /// What is being played; null when no script has the saved episode.
    const Script* script() const { return script_; }

    /// Each posts one row to the chat: a text, or the picture of that name.
    void onEpisodeHero(const std::string& limeText);
    void onEpisodePresidentRight(const std::string& limeText);
    void onEpisodePresident(const std::string& limeText);
    void onEpisodeGrand(const std::string& limeText);
    void onEpisodeIsaac(const std::string& limeText);
    void onEpisodePresident_image(const std::string& limeText);
    void onEpisodePresident_sticker(const std::string& limeText);
    void onEpisodePresident_sticker_right(const std::string& limeText);
    /// Whisks the chat's next button away.
    void onEpisodeBtnDelete();

    /// Shrinks the open balloon away; it takes no more taps.
    void onFukidashiClose();

    /// Slide a portrait and its name plate in or out.
    void onLeftCharaAppear();
    void onLeftCharaDesappear();
    void onRightCharaAppear();
    void onRightCharaDesappear();
    /// One portrait leaves, and the other follows half a second later.
    void onL2RCharaAppear();
    void onR2LCharaAppear();

    /// Off stage the zombies are hidden as well, since the nearest would reach into the screen.
    void placeCrowd(Vec2 offset);
    /// The title card.
    void onLineAnimation(std::string_view linePlaceText, std::string_view lineSubText);
    void onBgmFadeout();
    void onBgmFadeIn();
    /// Starts other music and fades it in.
    void onBgmChange(std::string_view music);
    /// Fades the music out first.
    void crossFadeMusic(std::string_view music);
    /// Jolts the stage, over and over while `isShaking`.
    void onScreenShake();

    /// The shield, the darkening, the credits and the end card, on `endLayer`.
    void startEnding();
    /// Route A comes to them only when its explosion has died down.
    void onEndingAStart() { startEnding(); }

    /// Writes `shortValue` into `shortValueText` as a big number, and leaves it divided as shown.
    void onValueShort();
    double shortValue = 0;
    std::string shortValueText;
    /// The same through `onValueShort`, for a caller that wants the text back.
    std::string shortText(double value);

    const float winWidth = width(), winHeight = height();
    int episodeNo = 0, storyNo = 0;
    /// The volume that the music fades from and to.
    float bgmVolume = 0;
    bool isShaking = false;

    /// The stage, and what stands on it as far as the episode has it.
    Ref<Sprite> stageBg, stageCharaImg, garekiImg, wakuchinImg, darkEffectImg;
    Ref<AnimationPlayer> bravePlayer, granpaPlayer, bossPlayer;
    Ref<Layer> monsBaseLayer, rainLayer, endLayer;
    std::array<Ref<Layer>, crowdSize> monsLayer;

    /// The summed height of the chat's rows.
    float limeRowOffset = 0;

    VORTANEL_PROPERTY(Ref<Layer>, MainLayer);
    VORTANEL_PROPERTY(Ref<Label>, TextLabel);
    VORTANEL_PROPERTY(Vec2, TouchBegan);
    VORTANEL_PROPERTY(Vec2, TouchEnded);

private:
    struct Correspondent;
    enum class RowContent { Text, Picture, Sticker };

    void init();
    void addCrowd(const ZombieKinds& kinds);
    void wander(int member) override;
    Vec2 center() const { return size().center(); }
    /// Where a shield waits while it is not wanted.
    Vec2 parked() const { return offScreen({winWidth, winHeight}, farParking); }
    Vec2 stageRest() const { return {winWidth / 2, winHeight - stageBg->height() / 2}; }

    void onEpisodeStart();
    void rollPrologue(const std::string& text);
    void onPrologueEnd();
    void onAlert1Btn();
    void onChatStart();
    void closeChat();
    void onEpisodeView();
    void markEpisodeSeen();
    void onSkipBtnPressed();

    /// Each is given the steps that are left, and is concerned with the first of them.
    void postMessage(Steps steps);
    void showLine(Steps steps);
    void onLimeNextTapped(Steps steps);
    void onFukidashiTapped(Steps steps);
    void armNextStep(Steps steps);
    void leaveStep(Steps steps);

    void onLimeView();
    void addChatHeader();
    void onLimeNextBtnAdd();
    void shareChat();
    void postRow(const Correspondent& sender, RowContent kind, const std::string& limeText);

    void onEpisodeFukidashi(const std::string& fukidashiText);
    void onFukidashiAdd();

    void addPortraits();
    void movePortraits(CharaMove move);
    void onCharaEnter(Side side);
    void onSpeakerChange(const Speaker& speaker);

    void onEndingTouch(TouchPhase phase);
    void onCreditRoll();
    void onEndCard();
    void addEndCardButtons();
    void shareEnding();
    void onAlertRestart();

    const Script* script_ = nullptr;
    const StoryStep* currentStep_ = nullptr;
    bool isLeaving = false, isSharing = false;

    Ref<Menu> tapShieldMenu;
    Ref<Sprite> blackCoverImg;

    Ref<ColorLayer> limeLayer, limeFooter;
    Ref<engine::ScrollView> limeScrollView;
    Ref<Button> limeNextBtn;

    Ref<Sprite> fukidashiImg;
    Ref<Button> fukidashiBtn;

    Ref<Layer> leftCharaLayer, rightCharaLayer;
    Ref<DrawNode> leftNamePlate, rightNamePlate;
    Ref<Sprite> rightCharaImg;
    Ref<Label> leftNameLabel, rightNameLabel;

    Ref<Button> endTapShieldBtn;
};

} // namespace vortanel
