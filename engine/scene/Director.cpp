#include "engine/scene/Director.h"

#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Store.h"

#include <limits>
#include <system_error>
#include <utility>

namespace engine {
namespace {

/// How long the game's end waits for the files of its captures: one is written in a fraction of a second.
constexpr std::chrono::seconds endingPatience{3};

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
    // A file that is being written is then let go of rather than put in place.
    for (Save& save : saves_) {
        const std::scoped_lock lock(save.claim->mutex);
        save.claim->wanted = false;
    }
    saves_.clear();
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
    roomAhead_.reset();
    scene_ = makeScene();
    assets().forgetPicturesAskedBefore(round);
    sceneIsNew_ = true;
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

void Director::replaceScene(const SceneKind& next, float blackSeconds, float fadeSeconds) {
    if (!scene_)
        return replaceScene(next.make, fadeSeconds);
    makeRoomAhead(next.pictures());
    // On the scene's own clock, as are the timers that turned its screen black, and ended with it.
    scene_->after(blackSeconds, [this, make = next.make, fadeSeconds] { replaceScene(make, fadeSeconds); });
}

void Director::makeDearRoomFirst(const SceneKind& next) {
    makeRoomAhead(Textures::costingMoreThanAFrame(next.pictures()));
}

void Director::end() {
    ended_ = true;
    finishSaves(Clock::now() + endingPatience);
}

void Director::stopAnimation() {
    touches_.cancelAll();
    animating_ = false;
}

void Director::step() {
    if (!isRunning())
        return;
    deliverSaves();
    http().deliver();
    audio().collectPreloads();
    gameTime_.advance(frameSeconds * timeScale_);
    realTime_.advance(frameSeconds);
    if (nextScene_)
        runScene(std::exchange(nextScene_, nullptr));
    store().endFrame();
}

void Director::draw(Renderer& renderer) {
    deliverSaves();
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
    if (captures_.empty())
        return;
    // The pixels must be read in the frame that the player saw; the rest can wait.
    const auto picture = std::make_shared<const Image>(renderer.readPixels());
    const bool wasSaving = !saves_.empty();
    std::vector<std::function<void()>> taken;
    for (auto& capture : std::exchange(captures_, {})) {
        saves_.push_back({writablePath() / capture.fileName, std::move(capture.handler), picture});
        if (capture.taken)
            taken.push_back(std::move(capture.taken));
    }
    if (!wasSaving)
        startSaving(saves_.front());
    for (const auto& tell : taken)
        tell();
    if (ended_) // No later frame would hand it over.
        finishSaves(Clock::now() + endingPatience);
}

void Director::startSaving(Save& save) {
    // Written under a name of its own and then renamed, so that whoever reads the file never finds it half
    // written, not even a host that still holds an earlier picture of the same name.
    auto part = save.file;
    part += "." + std::to_string(++savesStarted_) + ".part";
    save.writing.emplace([file = save.file, part = std::move(part), picture = save.picture,
                          claim = save.claim] {
        {
            const std::scoped_lock lock(claim->mutex);
            claim->begun = true;
        }
        const bool written = picture->savePng(part);
        const std::scoped_lock lock(claim->mutex);
        std::error_code error;
        const bool saved = written && claim->wanted && (std::filesystem::rename(part, file, error), !error);
        if (!saved)
            std::filesystem::remove(part, error);
        claim->done = true;
        claim->settled.notify_all();
        return saved;
    });
}

std::optional<bool> Director::settle(Save& save, Clock::time_point deadline) {
    Claim& claim = *save.claim;
    std::unique_lock lock(claim.mutex);
    // What the background has not begun is written here and now, rather than wait for its turn there.
    const bool inTime = claim.begun ? claim.settled.wait_until(lock, deadline, [&] { return claim.done; })
                                    : Clock::now() < deadline;
    if (!inTime) {
        claim.wanted = false;
        return std::nullopt;
    }
    lock.unlock();
    return save.writing->take();
}

void Director::finishSaves(Clock::time_point deadline) {
    while (!saves_.empty())
        handOverFirst(settle(saves_.front(), deadline));
}

void Director::deliverSaves() {
    while (!saves_.empty() && (waitsForCaptures_ || saves_.front().writing->isReady()))
        handOverFirst(saves_.front().writing->take());
}

void Director::handOverFirst(std::optional<bool> saved) {
    const Save save = std::move(saves_.front());
    saves_.pop_front();
    if (!saves_.empty())
        startSaving(saves_.front());
    if (saved && save.handler)
        save.handler(*saved, save.file);
}

void Director::captureScreen(std::string fileName, CaptureHandler handler, std::function<void()> taken) {
    captures_.push_back({std::move(fileName), std::move(handler), std::move(taken)});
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
