#include "tools/bot/Bot.h"

#include "Classes/game/economy/Formulas.h"

namespace vortanel::bot {
namespace {

/// A run is given up when one stage takes this long.
constexpr double stagePatience = 6 * 60;

bool isMenuOpen(const GameScene& scene) {
    return scene.MEState == GameScene::MenuState::Open;
}

const Node* gachaButton(const GameScene& scene) {
    const auto boostPanel = listNodes(*scene.boostLayer);
    const auto button = std::ranges::find(boostPanel, "boost_gachaBtn.png", &NodeInfo::name);
    if (button == boostPanel.end())
        throw std::runtime_error("the boost panel has no gacha");
    return button->node.get();
}

} // namespace

void Bot::move() {
    if (const GameScene* scene = game_.scene<GameScene>()) {
        playBattle(*scene);
        game_.wait(1.0 / tapsASecond);
    } else {
        game_.readOn();
        game_.wait(0.5);
    }
}

void Bot::playBattle(const GameScene& scene) {
    if (game_.hasWindow())
        return answerWindow();
    if (collectOfflineGold(scene) || turnOffCriticalFlash(scene) || useSkill(scene))
        return;
    if (!isMenuOpen(scene) || scene.SState != Tab::Boost) // That panel covers the battlefield.
        game_.strike();
    if (game_.time() < nextErrandAt_ || game_.get(keys::tutorialMenu) == 0)
        return;
    const auto errand = nextErrand(scene);
    isShopping_ = errand.has_value();
    if (errand)
        run(*errand);
    else if (!closeMenu(scene))
        nextErrandAt_ = game_.time() + 3;
}

// The only questions are those that the bot has asked for. Of the stories on offer, the latest is in front.
void Bot::answerWindow() {
    if (game_.get(keys::criticalFlash) == 0 && game_.pressAny({"setting_rate.png"}))
        return;
    if (!game_.pressAny({"cm_alertBtn_yes.png", "prestage_alertBtnLong.png"}))
        game_.declineWindow();
}

// One break, for the sake of the gold that it earns and the tutorial about that.
bool Bot::collectOfflineGold(const GameScene& scene) {
    if (game_.get(keys::chargedCoinUketorihantei) == 1)
        return game_.get(keys::tutorialGold) == 1 && game_.press(*scene.chargedCoinBtn);
    if (game_.get(keys::tutorialFever) == 0 || game_.get(keys::tutorialGold) == 1)
        return false;
    game_.foreground(30);
    return true;
}

// The flash slows the game and swallows taps.
bool Bot::turnOffCriticalFlash(const GameScene& scene) {
    return game_.get(keys::criticalFlash) == 0 && game_.get(keys::tutorialGold) == 1 && !isMenuOpen(scene) &&
           game_.pressAny({"cm_settingBtn.png"});
}

// A skill starts only while the hero stands still, so wanting one means not tapping.
bool Bot::useSkill(const GameScene& scene) {
    const bool lightning = scene.SKtate == GameScene::SkillState::Ready;
    if (isMenuOpen(scene) || !scene.isGateOpen() ||
        (!lightning && scene.FState != GameScene::FeverState::Ready))
        return false;
    game_.press(lightning ? *scene.skillBtnA : *scene.skillBtnB);
    return true;
}

bool Bot::closeMenu(const GameScene& scene) {
    if (!isMenuOpen(scene))
        return false;
    game_.tap(Player::centerOf(*scene.CloseBtnLabel));
    waitForMenu();
    return true;
}

std::optional<Errand> Bot::nextErrand(const GameScene& scene) {
    if (game_.get(keys::orb) >= gachaPrice)
        return Errand{Tab::Boost, gachaButton(scene)};
    if (const auto boost = spendDia(scene))
        return boost;
    if (wantsPrestige())
        return Errand{Tab::Hero, scene.prestigeBtn.get()};
    return spendGold(scene, isShopping_ ? 1 : 3); // The menu is not opened for a single level.
}

bool Bot::wantsPrestige() {
    if (const int stage = game_.get(keys::stage); std::exchange(stage_, stage) != stage)
        stageSince_ = game_.time();
    return game_.time() > stageSince_ + stagePatience && game_.get(keys::level) >= prestigeLevel;
}

void Bot::run(const Errand& errand) {
    game_.openTab(errand.tab) ? game_.pressInPanel(*errand.button) : waitForMenu();
}

} // namespace vortanel::bot
