/*
 * Starts the game and carries it across its time in the background. Going there stores the wall
 * clock and books a notification for the moment the fever meter fills; returning credits the time
 * that passed to the meters and cancels that notification. Launch credits it too, for a process
 * that ended in between.
 */
#include "Classes/app/AppDelegate.h"

#include "Classes/app/Fonts.h"
#include "Classes/app/Keys.h"
#include "Classes/app/NativeCodeLauncher.h"
#include "Classes/app/SplashScene.h"
#include "Classes/app/TimeAway.h"
#include "Classes/common/Layout.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"

namespace vortanel {
namespace {

using engine::director;
using engine::store;

constexpr int feverNotification = 1;

void scheduleFeverNotification() {
    // The meter gains one for each second away, so what it lacks is also the delay: at 1500 of
    // 1800, 300 seconds.
    const int secondsLeft = keys::skillBTime.max - store().get(keys::skillBTime);
    // A full meter has nothing to announce, and any value but 0 means notifications are switched
    // off.
    if (secondsLeft <= 0 || store().get(keys::notification) != 0)
        return;
    NativeCodeLauncher::notifiShow("FEVER METER WAS MAX!!", secondsLeft, feverNotification);
    engine::log("通知までの時間 {}", secondsLeft);
}

} // namespace

std::unique_ptr<engine::Application> AppDelegate::create() {
    return std::unique_ptr<Application>(static_cast<Application*>(new AppDelegate));
}

engine::SurfaceFormat AppDelegate::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

void AppDelegate::launch() {
    director().setDesignWidth(designSize.width);
    engine::files().addSearchPath("images");
    fonts::define();
    director().runScene(SplashScene::createScene);
    creditTimeAway(store(), engine::wallClock());
}

void AppDelegate::onBackground() {
    director().stopAnimation();
    const std::int64_t now = engine::wallClock();
    // creditTimeAway measures the absence from this value, at the next return or the next launch.
    store().set(keys::saveTime, now);
    store().flush();
    engine::log("バックグラウンド時の時間 {}", now);
    engine::log("バックグラウンドだよ");
    scheduleFeverNotification();
}

void AppDelegate::onForeground() {
    director().startAnimation();
    creditTimeAway(store(), engine::wallClock());
    engine::log("戻ってきたよ");
    NativeCodeLauncher::notifiCancel(feverNotification);
}

} // namespace vortanel
