/*
 * Leads from the prestige button to the start of a new run. The press recomputes the reward into
 * prestigeLevelDia, prestigePartyDia and prestigeOrb; a player past the first story then picks a
 * route, which raises those amounts, and a last window asks for confirmation. Yes closes the menu
 * and saves the reward, then a timeline covers the screen with flashes while onPrestage2 resets
 * the stage behind them.
 */
#include "Classes/common/Effect.h"
#include "Classes/common/Layers.h"
#include "Classes/common/PrestigeWindow.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/economy/Formulas.h"

namespace vortanel {
namespace {

/// For starting again in the same story, the one before, or two before.
constexpr struct RouteBonus {
    // Spells out the two values below for the player, so it has to change with them.
    LocalizedText text;
    // Multiplies both DIA parts of the reward, from the hero's level and from the party.
    float diaFactor;
    // Added to the orbs of the reward, not multiplied.
    int orbs;
} routeBonuses[] = {
    {{"没有额外的奖金", "NO ADD BONUS", "追加ボーナスなし"}, 1, 0},
    {{"钻石 x2.5 / 宝珠 +150", "DIA x2.5 / ORB +150", "ダイア x 2.5 / オーブ + 150"}, 2.5f, 150},
    {{"钻石 x5 / 宝珠 +300", "DIA x5 / ORB +300", "ダイア x 5 / オーブ + 300"}, 5, 300},
};

int currentStory() {
    // The clamp keeps the story usable as a letter from A to C and as a bound for routeBonuses: a
    // saved 7 counts as 2.
    return std::clamp(store().get(keys::story), 0, 2);
}

// Called only when the current story is not the first, which is why the Chinese text knows just B
// and C.
std::string routeAdvice(int story) {
    const char letter = static_cast<char>('A' + story);
    return Localize::localize(
        story == 1 ? "另外一个好处是可以体现的一部分生成\n※ 目前故事 : B ※"
                   : "另外一个好处是可以转生的一部分生成。\n※ 目前故事 : C ※",
        fmt::format(
            "An additional bonus will be generated depending\non the story to be Prestige.\n※ CURRENT STORY : {} ※",
            letter),
        fmt::format("転生するストーリーにより追加ボーナスが発生します。\n※ 現在のストーリー : {} ※", letter));
}

} // namespace

// A touch that begins below the screen can reach the closed menu past a window's shield: one window at a
// time.
void GameScene::onPrestageBtnPressed(TouchPhase phase) {
    if (phase != TouchPhase::Began || (alertLayer && !alertLayer->isRemoved()))
        return;
    playSound(sounds::confirm);
    // Tested after the sound, so a locked button still clicks.
    if (store().get(keys::level) < prestigeLevel)
        return;
    // Works the reward out afresh. Without this, the factor of a route chosen earlier and then
    // declined would still be in the amounts and be multiplied again.
    reloadEconomy();
    // In the first story there is nowhere earlier to go, so the choice of route is skipped.
    if (currentStory() != 0) {
        alertText =
            Localize::localize("希望转生到哪个故事？", "Prestige?", "どのストーリーから転生しますか？");
        onPrestageAlertStoryChoice();
    } else {
        alertText = Localize::localize("您确定要转生?", "Prestige?", "転生しますか？");
        onPrestageAlert();
    }
}

// Shows whatever alertText holds, so callers set that first. The new window takes over alertLayer.
void GameScene::openPrestigeWindow(std::string_view picture) {
    alertLayer = ModalWindow::open(*this, {picture});
    Sprite& frame = alertLayer->frame();
    frame.add(Label::create(alertText, {fontPath, 1.4f * u, colors::lilac}),
              alertLayer->centered(frame.height() - 4 * u));
}

void GameScene::onPrestageAlertStoryChoice() {
    openPrestigeWindow("prestage_alertWindow2.png");
    ModalWindow& window = *alertLayer;
    const int current = currentStory();
    window.frame()
        .add(Label::create(routeAdvice(current), {fontPath, 0.9f * u, colors::lilac}),
             window.centered(window.frame().height() - 7.5f * u))
        ->setOpacity(200);
    window.addButton({"setting_closeBtn.png"}, window.centered(3 * u), {},
                     call(&GameScene::onStoryChoiceClosePressed));

    for (int story = 0; story <= current; ++story) {
        // Spreads the buttons by their number: two stand at 15 and 10 units, three at 17, 13 and
        // 9.
        const auto y = static_cast<float>(current == 1 ? 15 - 5 * story : 17 - 4 * story);
        // story is captured by value, so each button keeps its own route.
        const auto button = window.addButton({"prestage_alertBtnLong.png"}, window.centered(y * u),
                                             sounds::confirm, [=, this] { onRouteBtnPressed(story); });
        const float line = button->height() / 2 - 0.2f * u;
        button->add(Label::create(fmt::format("STORY {:c}", 'A' + story),
                                  {fontPath, 1.1f * u, engine::white, anchor::left}),
                    {1.2f * u, line});
        // The index is the number of stories gone back: from C, the button for A shows entry 2 and
        // the one for C entry 0.
        button->add(Label::create(Localize::localize(routeBonuses[current - story].text),
                                  {fontPath, 0.8f * u, engine::white, anchor::right}),
                    {button->width() - 1.2f * u, line});
    }
}

void GameScene::onRouteBtnPressed(int story) {
    const int earlier = currentStory() - story;
    // Guards the index into routeBonuses, since the story is read again here and not taken from
    // the window.
    if (earlier < 0 || earlier >= std::ssize(routeBonuses))
        return;
    const RouteBonus& bonus = routeBonuses[earlier];
    // Changes the pending amounts in place. Going from C to B with 410 DIA for the hero's level
    // and 60 orbs leaves 1025 DIA and 210 orbs.
    prestigeLevelDia *= bonus.diaFactor;
    prestigePartyDia *= bonus.diaFactor;
    prestigeOrb += bonus.orbs;
    prestigeStoryChoice = story;
    // Affects nothing but the form of the Chinese question mark.
    const bool repeatsStoryB = story == 1 && currentStory() == 1;
    alertText =
        Localize::localize(repeatsStoryB ? "您确定要转生?" : "您确定要转生？", "Prestige?", "転生しますか？");
    onPrestageAlert();
}

PrestigeReward GameScene::pendingPrestige() const {
    // Used both for the confirmation window and for the save, so the player receives the amounts
    // that were shown.
    return {prestigeLevelDia, prestigePartyDia, prestigeOrb};
}

void GameScene::onPrestageAlert() {
    openPrestigeWindow("alertWindow_prestage.png");
    ModalWindow& window = *alertLayer;
    describePrestige(window,
                     Localize::localize("◇◇◇ 转生奖金 ◇◇◇", "◇◇◇ Prestige Bonus ◇◇◇", "◇◇◇ 転生ボーナス ◇◇◇"),
                     pendingPrestige(), 200, [this](double value) { return shortText(value); });
    window.addButton(buttons::no, window.centered(3 * u, -110), sounds::cancel,
                     call(&GameScene::onPrestageNoPressed));
    window.addButton(buttons::yes, window.centered(3 * u, 110), sounds::confirm,
                     call(&GameScene::onPrestageYesPressed));
}

void GameScene::onPrestageYesPressed() {
    onMenuClose();
    onPrestage();
}

// The save goes over to the new run at once; the screen catches up under the flash, in onPrestage2.
void GameScene::onPrestage() {
    savePrestige(pendingPrestige(), prestigeStoryChoice);
    for (const auto& dead : keys::monsterState)
        store().set(dead, 0);
    gold = 0;
    leaveFight();
    holds.take(Hold::Transition);
    playSound("se_prestage.mp3");
    BravePlayer->playOnce("brave_stance/prestage");
    // Lifts the hero for the animation; onPrestage2 puts back braveZ.
    BravePlayer->setZ(160);

    // Takes the actions by value to append the removal, so that no flash outlives its last action.
    const auto flash = [this](std::string_view picture, int opacity, engine::Actions actions) {
        // Turns the hero's height on the stage into a height on the screen, with the stage's top
        // at the screen's top, and aims 50 points above it.
        const Vec2 center{11 * u, winHeight - (StageBg->height() - BravePlayer->position().y - 50)};
        actions.push_back(act::removeSelf());
        showPicture(*this, picture, {.at = center, .z = layer::burst, .scale = 0.1f, .opacity = opacity},
                    std::move(actions));
    };
    // The lambdas copy flash, because onPrestage has returned before they run. The last flash
    // starts at 4.6, is full size at 5.1, holds until 7.6 and has faded at 8.6. The reset at 6.6
    // therefore happens under it, and monsters come as it ends.
    timeline()
        .at(4,
            [=] {
                playSound("se_prestage2.mp3");
                flash("effect_circle.png", 255, {act::scaleTo(0.5f, 10, ease::in(5))});
            })
        .at(4.4f,
            [=] {
                flash("effect_circle2.png", 90,
                      {act::scaleTo(0.5f, 12, ease::in(5)), act::scaleTo(2, 12.1f)});
            })
        .at(4.6f,
            [=] {
                flash("effect_circle2.png", 255,
                      {act::scaleTo(0.5f, 12, ease::in(5)), act::scaleTo(2.5f, 12.1f), act::fadeTo(1, 0)});
            })
        .at(6.6f, call(&GameScene::onPrestage2))
        .at(8.6f, [this] {
            onMonsterSet();
            endTransition();
        });
}

void GameScene::onPrestage2() {
    changeMusic();
    dressStage(1, 1);
    // Hides the old run's party, whose player nodes still exist at this point.
    for (int member = 0; member < partySize; ++member)
        partyPlayers[member]->setOpacity(0);
    clearField();
    BravePlayer->playForever("brave_stance/stance");
    BravePlayer->setZ(braveZ);
    // Writes out the gold that onPrestage set to zero. The reload after it redraws the rows from
    // the new run's levels.
    onGoldSave();
    onPartyViewReload();
}

} // namespace vortanel
