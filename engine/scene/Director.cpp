#include "engine/scene/Director.h"

#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Store.h"

#include <limits>
#include <utility>

namespace engine {
namespace {

Ref<Node> addCurtain(Scene& scene, int opacity) {
    return scene.add(ColorLayer::create(black, scene.size(), opacity), {}, std::numeric_limits<int>::max());
}

} // namespace

Director::~Director() {
    endScene();
}

void Director::endScene() {
    touches_ = {};
    captures_.clear();
    if (const auto ending = std::exchange(scene_, nullptr))
        ending->remove();
}

void Director::runScene(const SceneFactory& makeScene) {
    endScene();
    http().dropPending();
    // What the scenes before asked for, and this one does not, would otherwise be decoded and kept for good.
    // Each scene queues its own preloads as it is made.
    assets().forgetPreloads();
    const unsigned round = Picture::beginAskingRound();
    scene_ = makeScene();
    assets().forgetPicturesAskedBefore(round);
    sceneIsNew_ = true;
    roomAhead_.reset();
}

void Director::replaceScene(SceneFactory makeScene, float fadeSeconds) {
    if (fadeSeconds <= 0 || !scene_) {
        nextScene_ = std::move(makeScene);
        return;
    }
    const auto makeAndReveal = [=] {
        auto scene = makeScene();
        addCurtain(*scene, 255)->run({act::fadeTo(fadeSeconds / 2, 0), act::removeSelf()});
        return scene;
    };
    addCurtain(*scene_, 0)->run({act::fadeTo(fadeSeconds / 2, 255), act::call([=, this] {
                                     nextScene_ = makeAndReveal;
                                 })});
}

void Director::stopAnimation() {
    touches_.cancelAll();
    animating_ = false;
}

void Director::step() {
    if (!isRunning())
        return;
    http().deliver();
    audio().collectPreloads();
    gameTime_.advance(frameSeconds * timeScale_);
    realTime_.advance(frameSeconds);
    if (nextScene_)
        runScene(std::exchange(nextScene_, nullptr));
    store().endFrame();
}

void Director::draw(Renderer& renderer) {
    const bool isFirstFrame = std::exchange(sceneIsNew_, false);
    if (isFirstFrame)
        renderer.textures().releaseAll();
    if (roomAhead_)
        renderer.textures().makeRoomAhead(*std::exchange(roomAhead_, std::nullopt));
    renderer.render(scene_.get(), winSize_);
    // The first frame is black: what the scene is to upload gets its textures now, rather than in view.
    if (isFirstFrame)
        renderer.textures().makeRoomFor({assets().preloads().begin(), assets().preloads().end()});
    renderer.textures().prepare([] { return assets().takePreload(); }, isFirstFrame);
    for (const auto& [fileName, handler] : std::exchange(captures_, {})) {
        const auto file = writablePath() / fileName;
        handler(renderer.readPixels().savePng(file), file);
    }
}

void Director::captureScreen(std::string fileName, CaptureHandler handler) {
    captures_.push_back({std::move(fileName), std::move(handler)});
}

void Director::touch(TouchPhase phase, Vec2 position, int finger) {
    if (scene_ && isRunning())
        touches_.route(*scene_, phase, position, finger);
    else if (scene_ && phase != TouchPhase::Moved) // Or a button let go of now would stay held.
        touches_.route(*scene_, TouchPhase::Cancelled, position, finger);
}

void Director::scroll(Vec2 position, float notches) {
    if (scene_ && isRunning())
        Touches::scroll(*scene_, position, notches);
}

void Director::releaseKey(KeyCode key) {
    if (!scene_)
        return;
    for (const auto& child : std::vector(scene_->children()))
        if (auto* layer = dynamic_cast<Layer*>(child.get()))
            layer->onKeyReleased(key);
}

} // namespace engine
