/*
 * Offers rewards for watching a video, in two shop rows and in a window after a fever ends.
 * playVideo notes which reward is at stake in videoRewardKind and hands over to the native side;
 * the payment comes later, from takeVideoResult, which reads the stored result, or from adClose.
 * The buttons are grey while no video is ready, and onVideoCanShow looks again every three seconds
 * until one is.
 */
#include "Classes/app/NativeCodeLauncher.h"
#include "Classes/common/Layers.h"
#include "Classes/game/GameScene.h"

#include <utility>

namespace vortanel {
namespace {

/// The values of `keys::rewardCheck`.
enum VideoResult { NoResult, Watched, Failed };

struct Offer {
    const char* icon;
    LocalizedText title, firstLine, secondLine;
};

constexpr Offer skillOffer{
    "icon_shop_reward.png",
    {"所有的技能来恢复", "ALL SKILL METER WILL BE MAX", "全てのスキルゲージが回復"},
    {"如果您观看视频、所有的技能来恢复", "When you watch the video,", "動画を視聴して全てのスキル"},
    {"", "all skill meter will be max", "ゲージを回復"}};
// The number of orbs is plain text here; payVideoReward holds the amount that is paid, so the two
// must change together.
constexpr Offer orbOffer{
    "icon_shop_rewardOrb.png",
    {"GET 宝珠", "GET ORBS", "オーブをゲット"},
    {"如果你观看视频，5送宝珠", "When you watch a video,", "動画を視聴してオーブを5個ゲット"},
    {"", "you get 5 orbs", ""}};

/// Returns the row's button and its caption.
std::pair<Ref<Button>, Ref<Label>> addOffer(Node& row, const Offer& offer, std::function<void()> watch) {
    // The texts are placed from the icon's position, so they move with it. The button starts with
    // its grey picture and is lit by lightVideoButtons.
    const Vec2 icon = addRowIcon(row, offer.icon)->position();
    const auto addText = [&](const LocalizedText& text, float fontSize, Color color, float rise) {
        row.add(Label::create(Localize::localize(text), {fonts::regular, fontSize, color, anchor::left}),
                icon + units(3, rise));
    };
    constexpr Color darkPlum{70, 25, 105};
    addText(offer.title, 19, engine::black, 1.3f);
    addText(offer.firstLine, 16, darkPlum, -0.3f);
    addText(offer.secondLine, 16, darkPlum, -1.5f);
    const auto button = row.add(Button::create("cm_btn_none_no.png"), rowButtonPosition);
    button->setTapHandler(std::move(watch));
    return {button, row.add(Label::create(Localize::localize("WATCH", "WATCH", "視聴する"),
                                          {fonts::bold, 18, colors::lemon}),
                            rowButtonPosition)};
}

// Undoes the two calls of startPlaying, whether the video ended or failed; without it the game
// would stay frozen.
void unfreeze() {
    director().resume();
    director().startAnimation();
}

} // namespace

void GameScene::setShopView() {
    const Panel panel = Panel::create(*menuBack, {3 * winWidth, panelY}, panelHeight, panelHeight);
    shopLayer = panel.layer;
    const auto watchFor = [this](VideoReward reward) {
        // The store is read at the tap, not when the shop is built. A grey button still receives
        // taps, so this check is what stops them.
        return [=, this] {
            if (store().get(keys::maioHantei) == 1)
                playVideo(reward);
        };
    };
    std::tie(videoSkillBtn, videoSkillBtnLabel) =
        addOffer(*panel.addBand(0), skillOffer, watchFor(VideoReward::Skills));
    std::tie(videoOrbBtn, videoOrbBtnLabel) =
        addOffer(*panel.addBand(1), orbOffer, watchFor(VideoReward::Orbs));
}

void GameScene::lightVideoButtons(bool lit) {
    // Changes only the pictures; whether a tap has an effect is decided by the handlers from
    // setShopView.
    for (const auto& button : {videoSkillBtn, videoOrbBtn})
        button->setPictures(lit ? "cm_btn_none.png" : "cm_btn_none_no.png");
}

void GameScene::onVideoCanShow() {
    // When a video is available no further check is scheduled, and the log flag is reset so that
    // the next wait is logged again. Otherwise the method calls itself again under a tag, which
    // lets playVideo cancel it.
    const bool available = store().get(keys::maioHantei) != 0;
    lightVideoButtons(available);
    if (available) {
        videoWaitLogged = false;
        return;
    }
    // Said once for a wait, not at every look, or it would be most of the log.
    if (!std::exchange(videoWaitLogged, true))
        engine::log("maio 広告の取得が未完了です");
    after(3, call(&GameScene::onVideoCanShow), tag::videoCheck);
}

void GameScene::onFeverEndVideoOffer() {
    onBgmFadeIn();
    if (store().get(keys::maioHantei) == 1)
        onAlertVideo();
}

void GameScene::onAlertVideo() {
    const std::string picture =
        Localize::localize("alertWin_video_hanz.png", "alertWin_video_en.png", "alertWin_video_ja.png");
    popupLayer = ModalWindow::open(*this, {picture, layer::offer});
    popupLayer->addButton(buttons::no, popupLayer->centered(3 * u, -110), sounds::cancel);
    popupLayer->addButton(buttons::yes, popupLayer->centered(3 * u, 110), {},
                          [this] { playVideo(VideoReward::Skills); });
}

// The buttons stay grey until the check that follows the result, even if an earlier check is still due.
void GameScene::playVideo(VideoReward reward) {
    // Set before the launch, since the result arrives later and carries no word of which reward
    // was asked for.
    videoRewardKind = reward;
    audio().pauseMusic();
    cancel(tag::videoCheck);
    lightVideoButtons(false);
    NativeCodeLauncher::show();
}

void GameScene::takeVideoResult() {
    // Any other value means that there is no result yet, so this can be called at any time without
    // effect.
    const int result = store().get(keys::rewardCheck);
    if (result != Watched && result != Failed)
        return;
    if (result == Watched)
        payVideoReward();
    else
        alert({"ERROR", "ERROR", "動画再生エラー"});
    // Cleared only after payVideoReward has read it. With the stored result reset as well, the
    // next call finds nothing to handle.
    videoRewardKind = VideoReward::None;
    store().set(keys::rewardCheck, NoResult);
    resumeAfterVideo();
}

void GameScene::payVideoReward() {
    // With VideoReward::None neither branch applies: nothing is paid and no message appears.
    if (videoRewardKind == VideoReward::Skills) {
        for (const auto& meter : {keys::skillATime, keys::skillBTime, keys::skillCTime})
            store().set(meter, meter.max);
        alert({"所有技能计成了最大", "All skill gauge turned\nto max",
               "報酬獲得\n全てのスキルゲージがマックスになった"});
    } else if (videoRewardKind == VideoReward::Orbs) {
        // The orbs are stored first, so that the reload of the texts can show the new total.
        store().add(keys::orb, 5);
        onTextReload();
        alert({"获得奖励\n5 宝珠", "Get Reward\n5 Orbs", "報酬獲得\nオーブ 5個"});
    }
}

void GameScene::resumeAfterVideo() {
    audio().resumeMusic();
    // A check that is still due is dropped first; otherwise two chains of checks would run side by
    // side, each renewing itself.
    cancel(tag::videoCheck);
    after(3, call(&GameScene::onVideoCanShow), tag::videoCheck);
}

void GameScene::prepareSuccess(const char* zone) {
    engine::log("prepareSuccess {}", zone);
}

void GameScene::startPlaying(const char* zone, const char* video) {
    engine::log("startPlaying {} {}", zone, video);
    director().pause();
    director().stopAnimation();
}

void GameScene::finishedPlaying(const char* zone) {
    engine::log("finishedPlaying {}", zone);
    unfreeze();
}

void GameScene::failedPlaying(const char* zone) {
    engine::log("failedPlaying {}", zone);
    unfreeze();
}

// Greys the buttons until the check three seconds later, which lights them again if another video
// is available. Time is set going again by finishedPlaying or failedPlaying, not here.
void GameScene::adClose(const char* zone) {
    engine::log("adClose {}", zone);
    payVideoReward();
    lightVideoButtons(false);
    resumeAfterVideo();
}

} // namespace vortanel
