/*
 * Builds the settings window with its eight icons, the recommended apps and the two side panels,
 * and handles the presses. A press that changes a setting writes it to the store, and
 * `showSettingCaptions` then rereads the store for the captions. The three windows are opened
 * together and removed together.
 */
#include "Classes/app/BuildSettings.h"
#include "Classes/common/Layers.h"
#include "Classes/common/Volume.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/screens/SheetWindow.h"
#include "engine/net/Links.h"

namespace vortanel {
namespace {

// Positions in the `icons` table of `onSettingOpen`, for the captions that change with a setting.
// Reordering that table means changing these.
enum Caption { MusicCaption, EffectsCaption, NotificationCaption = 4, CriticalCaption };

constexpr Color captionColor{80, 70, 120};

std::string volumeCaption(std::string_view name, const keys::IntKey& setting) {
    static constexpr std::array steps{"NONE ◯◯", "LOW ●◯", "HIGH ●●"};
    // The setting must be 0, 1 or 2; `at` throws for anything else.
    return fmt::format("{} : {}", name, steps.at(store().get(setting)));
}

// A stored 0 means on, and any other value means off.
std::string switchCaption(std::string_view name, int setting) {
    return fmt::format("{} : {}", name,
                       setting == 0 ? Localize::localize("0N", "ON", "ON")
                                    : Localize::localize("0FF", "OFF", "OFF"));
}

/// High, low, none, and round again. Gives the new volume.
float stepVolume(const keys::IntKey& key, const VolumeSteps& steps) {
    // Adding 2 modulo 3 is one step down: 2 gives 1, 1 gives 0, and 0 gives 2.
    store().set(key, (store().get(key) + 2) % 3);
    return savedVolume(key, steps);
}

/// One of the window's four columns of icons; returns the caption.
Ref<Label> addIcon(Sprite& frame, int column, float y, std::string_view picture, std::string_view caption,
                   std::function<void()> action) {
    // One picture's width sets the columns for all icons, so the rows line up whatever their own
    // pictures measure.
    const float half = engine::pictureSize("setting_bgm.png").width / 2, width = frame.width();
    const float columns[] = {half + 1.5f * u, width / 2 - half - 0.5f * u, width / 2 + half + 0.5f * u,
                             width - half - 1.5f * u};
    const auto press = [action = std::move(action)] {
        playSound(sounds::confirm);
        action();
    };
    frame.add(Menu::create(picture, press), {columns[column], y});
    auto label = frame.add(Label::create(caption, {fonts::path(), 0.65f * u, captionColor}),
                           {columns[column], y - 3.8f * u});
    // The middle columns stand 2 * half + u apart, so captions of this width still leave 0.4 u
    // between them.
    label->fitWithin(2 * half + 0.6f * u);
    return label;
}

} // namespace

void GameScene::onSettingOpen() {
    // The button shows between two sliding panels, and a second set of windows would orphan the first.
    if (settingLayer && !settingLayer->isRemoved())
        return;
    closeMenuIfOpen();
    settingLayer = openSheetWindow(*this, "setting_window.png", layer::settings,
                                   Localize::localize("SETTING", "SETTING", "設定"),
                                   call(&GameScene::onSettingCloseBtnPressed));
    Sprite& frame = settingLayer->frame();
    // The frame may already be shrunk for a low screen, so the pop starts from 0.6 of that scale
    // and ends at it, not at 1.
    const float fullScale = frame.scale().x;
    frame.setScale(0.6f * fullScale);
    frame.run({act::scaleTo(0.5f, fullScale, ease::elasticOut(0.5f))});
    // The side panels take their z from `settingLayer`, so they can be opened only once it is set.
    onStatViewOpen();
    onEventViewOpen();

    const std::tuple<const char*, const char*, std::function<void()>> icons[] = {
        {"setting_bgm.png", "", call(&GameScene::onBgmBtnPressed)},
        {"setting_se.png", "", call(&GameScene::onSeBtnPressed)},
        {"setting_stats.png", "STATS", call(&GameScene::onStatsBtnPressed)},
        {"setting_event.png", "EVENT ARCHIVES", call(&GameScene::onArchiveBtnPressed)},
        {"setting_notifi.png", "", call(&GameScene::onNotificationBtnPressed)},
        {"setting_rate.png", "", call(&GameScene::onCriticalBtnPressed)},
        {"setting_twitter.png", "OFFICIAL TWITTER", [this] { onOfficialLinkBtnPressed(0); }},
        {"setting_fb.png", "OFFICIAL FB", [this] { onOfficialLinkBtnPressed(1); }},
    };
    // Four icons to a row: number 5 lands in column 1 of the lower row, 18.2 u below the frame's
    // top.
    for (int i = 0; i < std::ssize(icons); ++i) {
        const auto& [picture, caption, action] = icons[i];
        settingRowLabels[i] =
            addIcon(frame, i % 4, frame.height() - (i < 4 ? 10 : 18.2f) * u, picture, caption, action);
    }
    // Fills the four captions left empty in the table, and so needs the labels stored by the loop.
    showSettingCaptions();

    const auto addHeading = [&](const char* english, const char* japanese, float y) {
        frame.add(
            Label::create(Localize::localize(english, english, japanese), {fontPath, 0.8f * u, captionColor}),
            settingLayer->centered(y * u));
    };
    addHeading("RECOMMENDED APPS", "おすすめアプリ", 21.7f);
    // The place in the list gives the column, the picture's number (from 01) and the link to open.
    // `addIcon` has four columns, so the list may hold no more than four apps.
    for (int i = 0; const RecommendedApp& app : buildSettings().recommendedApps) {
        addIcon(frame, i, 17.3f * u, fmt::format("setting_rcApp{:02}.png", i + 1),
                Localize::localize(app.zh, app.en, app.ja), [=, this] { onRecommendedAppBtnPressed(i); });
        ++i;
    }
    addHeading("CREDIT", "クレジット", 11);
}

void GameScene::showSettingCaptions() {
    settingRowLabels[MusicCaption]->setText(volumeCaption("BGM", keys::bgmVol));
    settingRowLabels[EffectsCaption]->setText(volumeCaption("SE", keys::seVol));
    settingRowLabels[NotificationCaption]->setText(
        switchCaption("NOTIFICATION", store().get(keys::notification)));
    settingRowLabels[CriticalCaption]->setText(switchCaption("CRITICAL", store().get(keys::criticalFlash)));
}

void GameScene::onBgmBtnPressed() {
    // The new volume is kept in `bgmVolume` as well as handed to the audio.
    audio().setMusicVolume(bgmVolume = stepVolume(keys::bgmVol, battleMusicVolumes));
    showSettingCaptions();
}

void GameScene::onSeBtnPressed() {
    audio().setEffectsVolume(stepVolume(keys::seVol, effectVolumes));
    showSettingCaptions();
}

// Any value other than 0 goes back to 0, which is on.
void GameScene::toggleSetting(const keys::IntKey& key) {
    store().set(key, store().get(key) == 0 ? 1 : 0);
    showSettingCaptions();
}

void GameScene::onOfficialLinkBtnPressed(int account) {
    engine::openUrl(buildSettings().accountLinks[account]);
}

void GameScene::onRecommendedAppBtnPressed(int app) {
    engine::openUrl(buildSettings().recommendedApps[app].link);
}

// The side panels are windows of their own in the scene, so removing the settings alone would
// leave them behind.
void GameScene::onSettingCloseBtnPressed() {
    playSound(sounds::cancel);
    for (const auto& window : {settingLayer, eventArchiveLayer, statsLayer})
        window->remove();
}

} // namespace vortanel
