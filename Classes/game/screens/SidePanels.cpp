/*
 * Builds the statistics and episode archive panels and slides them in and out beside the settings
 * window. Both are made along with the settings and parked off the screen. Opening one moves the
 * settings a screen to the left as the panel comes in from the right, and closing reverses this.
 * Playing an archived episode stores its number and hands over to `onEventView`.
 */
#include "Classes/game/GameScene.h"
#include "Classes/game/Stages.h"
#include "Classes/game/screens/SheetWindow.h"
#include "engine/ui/ScrollView.h"

namespace vortanel {
namespace {

// The order must match `values` in `onStatViewReload`, since a row's index is all that joins a
// name to its figure.
constexpr LocalizedText statNames[] = {
    {"点击的次数", "TAP TIMES", "タップ回数"},
    {"讨伐僵尸数量", "KILL ZOMBIES", "ソンビ討伐数"},
    {"TOTAL 金", "TOTAL GOLD", "ゴールド総取得数"},
    {"TOTAL 钻石", "TOTAL DIA", "ダイヤ総取得数"},
    {"TOTAL 宝珠", "TOTAL ORB", "オーブ総取得数"},
    {"BEST 勇士的等级", "BEST BRAVE'S LEVEL", "勇者の最高レベル"},
    {"BEST STAGE", "BEST STAGE", "最高ステージ"},
    {"转生次数", "PRESTIGE TIMES", "転生回数"},
};

constexpr float archiveRowHeight = 7.6f * u;

/// How many episodes the archive lists: the first, and the one after each boss but the last, whose episode is
/// the ending.
int archivedEpisodes() {
    return static_cast<int>(allBosses().size());
}

/// A stage of the place where an episode is set: the first stage, or the one after the boss it follows.
int episodeStage(int episode) {
    // Episode 1 follows the boss at index 0, so if that boss stood on stage 10 the result would be
    // 11.
    return episode == 0 ? 1 : allBosses()[episode - 1].stage + 1;
}

// `screensAcross` places the window's centre in screen widths: 0.5 is the middle, -0.5 a screen to
// the left and 1.5 a screen to the right.
void slideTo(Node& window, float screensAcross) {
    const Size screen = director().winSize();
    window.run({act::moveTo(0.3f, {screensAcross * screen.width, screen.height / 2}, ease::inOut(3))});
}

void addArchiveRow(Node& list, int episode, std::function<void()> play) {
    const float width = list.width();
    // The place comes from the episode's number, not from the rows added so far: episode 0 is
    // centred 3.8 u below the list's top and episode 1 at 11.4 u. An episode that is left out
    // leaves its space empty.
    const auto row = list.add(Layer::create({width, archiveRowHeight}),
                              {0, list.height() - (static_cast<float>(episode) + 0.5f) * archiveRowHeight});
    const Vec2 icon = addRowIcon(*row, fmt::format("event{:02}_icon.png", episode + 1))->position();
    row->add(Label::create(bandOf(episodeStage(episode)).place,
                           {fonts::path(), 1.1f * u, engine::black, anchor::left}),
             icon + units(3.7f, -0.6f));
    row->add(Label::create(fmt::format("Episode {}", episode + 1),
                           {fonts::path(), 0.9f * u, engine::black, anchor::left}),
             icon + units(3.7f, 1.1f))
        ->setOpacity(127);
    row->add(Button::create("event_playBtn.png", "event_playBtnOn.png"), {width - 2.2f * u, 0})
        ->setTapHandler(std::move(play));
    addLine(*row, {u, -archiveRowHeight / 2}, {width - u, -archiveRowHeight / 2});
}

} // namespace

// Parked out of sight until its icon in the settings is pressed.
Ref<ModalWindow> GameScene::openSidePanel(std::string_view title, Step close) {
    auto panel = openSheetWindow(*this, "event_window.png", settingLayer->z() + 1, title, call(close));
    panel->setPosition({1.5f * winWidth, 2.5f * winHeight});
    return panel;
}

void GameScene::slideSidePanelIn(Node& panel) {
    slideTo(*settingLayer, -0.5f);
    // Brings the panel down from its parking place to just right of the screen, so that the slide
    // is level and keeps pace with the settings.
    panel.setPosition({1.5f * winWidth, winHeight / 2});
    slideTo(panel, 0.5f);
}

// The panel is kept, one screen to the right, ready to slide in again.
void GameScene::slideSidePanelOut(Node& panel) {
    playSound(sounds::cancel);
    slideTo(panel, 1.5f);
    slideTo(*settingLayer, 0.5f);
}

void GameScene::onStatViewOpen() {
    statsLayer = openSidePanel("STATS", &GameScene::onStatsCloseBtnPressed);
    Sprite& frame = statsLayer->frame();
    for (std::size_t i = 0; i < statValueLabels.size(); ++i) {
        // Rows go down in steps of 80: the first at 716, the second at 636, the eighth at 156.
        const auto row = frame.add(Layer::create({frame.width(), 80}), {0, 716 - 80 * static_cast<float>(i)});
        row->add(Label::create(Localize::localize(statNames[i]), {fontPath, u, engine::black, anchor::left}),
                 {30, 36});
        // Left empty here; `onStatViewReload` writes the figures.
        statValueLabels[i] = row->add(Label::create("", {fontPath, u, engine::black, anchor::right}),
                                      {frame.width() - 30, 36});
        addLine(*row, {u, 0}, {frame.width() - u, 0});
    }
}

void GameScene::onStatViewReload() {
    // The counter word is added in Japanese alone; the other languages show the bare number.
    const auto count = [](const keys::IntKey& key, const char* japaneseCounter = "") {
        return std::to_string(store().get(key)) + Localize::localize("", "", japaneseCounter);
    };
    const std::string values[] = {count(keys::tapTimes, " 回"),
                                  count(keys::killMonster, " 匹"),
                                  shortText(store().get(keys::totalGold)),
                                  shortText(store().get(keys::totalDia)),
                                  count(keys::totalOrb),
                                  "Lv." + count(keys::bestLevel),
                                  count(keys::bestStage),
                                  count(keys::prestageTimes, " 回")};
    for (std::size_t i = 0; i < statValueLabels.size(); ++i)
        statValueLabels[i]->setText(values[i]);
}

void GameScene::onStatsBtnPressed() {
    // The figures are read at each press, before the panel comes into view.
    onStatViewReload();
    slideSidePanelIn(*statsLayer);
}

void GameScene::onEventViewOpen() {
    eventArchiveLayer = openSidePanel("EVENT ARCHIVES", &GameScene::onArchiveCloseBtnPressed);
    Sprite& frame = eventArchiveLayer->frame();
    // The content is 7.6 u high for each episode, listed or not, so the 34.9 u view has something
    // to scroll from five episodes up.
    const auto list =
        frame.add(engine::ScrollView::create({frame.width(), 34.9f * u},
                                             static_cast<float>(archivedEpisodes()) * archiveRowHeight),
                  {0, frame.height() / 2 - 18 * u});
    for (int episode = 0; episode < archivedEpisodes(); ++episode)
        if (episode == 0 || store().get(keys::episodeCheck[episode]) != 0)
            addArchiveRow(*list->container(), episode, [=, this] { onArchivePlayBtnPressed(episode); });
}

void GameScene::onArchivePlayBtnPressed(int episode) {
    playSound(sounds::confirm);
    // A dying boss's own episode comes first, and the switch would wait for ever on a stopped clock.
    if (leavingForStory || holds.has(Hold::Transition) || holds.has(Hold::Window))
        return;
    // Stored before the switch, since `onEventView` takes no episode. The test above also keeps
    // the number from changing once a switch is under way.
    store().set(keys::episodeNo, episode);
    onEventView();
}

} // namespace vortanel
