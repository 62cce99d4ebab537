/*
 * Decides at a start whether to ask for a review, and pays a reward for choosing to write one. The
 * answer from the network switches the asking on; the stored version, count of starts and review
 * state then decide. The window's choice is stored as a `ReviewState`, and `takeReviewReward`
 * later turns a pending reward into orbs, once.
 */
#include "Classes/app/BuildSettings.h"
#include "Classes/common/Layers.h"
#include "Classes/game/GameScene.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Links.h"

#include <cstdlib>

namespace vortanel {
namespace {

/// The values of `keys::review`.
enum ReviewState { NotAsked, RewardPending, Done };

constexpr int startsBeforeAsking = 12;

} // namespace

void GameScene::onReviewSwitchResponse(const engine::HttpResponse& response) {
    if (!response.succeeded)
        return;
    // Text that is not a number also reads as 0, and so lets the asking go on.
    const long answer = std::strtol(response.body.c_str(), nullptr, 10);
    engine::log("レビュー判定 = {}", answer);
    if (answer != 0)
        return;
    engine::log("レビュー判定ON");
    const bool answeredForThisVersion = store().get(keys::version) == appVersion;
    // An answer given for this version zeroes the count, which keeps the window shut. Under
    // another version the review state goes back to `NotAsked`, so the player can be asked again.
    store().set(answeredForThisVersion ? keys::bootTimes : keys::review, 0);
    engine::log("{}", answeredForThisVersion ? "同じバージョンです" : "違うバージョン");

    // Read after the reset above, which may just have changed it.
    const int review = store().get(keys::review);
    if (review == NotAsked && store().get(keys::bootTimes) >= startsBeforeAsking)
        onAlertReview();
    // Counted after the test, so a count that begins at 0 reaches 12 for the test on the 13th
    // start.
    engine::log("起動回数 {}", store().add(keys::bootTimes, 1));
    engine::log("レビュー 0=未 1=済 2=報酬ゲット {}", review);
}

void GameScene::onAlertReview() {
    const std::string picture =
        Localize::localize("alertWin_review_hanz.png", "alertWin_review_en.png", "alertWin_review_ja.png");
    popupLayer = ModalWindow::open(*this, {picture, layer::offer});
    const auto addChoice = [this](float y, const char* english, const char* japanese, ReviewState state) {
        const bool reviews = state == RewardPending;
        const auto button = popupLayer->addButton({"prestage_alertBtnLong.png"}, popupLayer->centered(y * u),
                                                  reviews ? sounds::confirm : sounds::cancel, [=, this] {
                                                      // Each choice restarts the count, so "later" means
                                                      // at least twelve more counted starts.
                                                      store().set(keys::bootTimes, 0);
                                                      store().set(keys::review, state);
                                                      // Putting it off is no answer for this version, so
                                                      // the version is left as it was.
                                                      if (state != NotAsked)
                                                          store().set(keys::version, appVersion);
                                                      if (reviews)
                                                          engine::openUrl(buildSettings().storeLink);
                                                  });
        button->add(Label::create(Localize::localize(english, english, japanese),
                                  {fontPath, 1.1f * u, reviews ? Color{255, 244, 0} : engine::white}),
                    button->size().center() + units(0, -0.2f));
    };
    addChoice(11, "Review this App", "レビューを書く", RewardPending);
    addChoice(7, "Remaind me later", "あとで", NotAsked);
    addChoice(3, "No, Thanks", "二度と表示しない", Done);
}

void GameScene::takeReviewReward() {
    if (store().get(keys::review) != RewardPending)
        return;
    // Marked as done before the delay, so a second call within that second finds nothing pending.
    store().set(keys::review, Done);
    after(1, call(&GameScene::onReviewReward));
}

void GameScene::onReviewReward() {
    alert({"获得奖励", "GET Reward", "報酬をゲットした"});
    store().add(keys::orb, 100);
    onTextReload();
}

} // namespace vortanel
