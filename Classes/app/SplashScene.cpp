#include "Classes/app/SplashScene.h"

#include "Classes/app/Keys.h"
#include "Classes/app/Scenes.h"
#include "Classes/common/Zombies.h"
#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Painter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Store.h"

#include <memory>
#include <utility>

namespace vortanel {

namespace {

bool opensOnStory() {
    const engine::Store& store = engine::store();
    return store.get(keys::firstBoot) == 0 || store.get(keys::episodePlay) == 1;
}

engine::SceneKind nextScene() {
    return opensOnStory() ? scenes::episode() : scenes::game();
}

/// Draws the title half clear and then black over it, once, in the game's first frame, which is long anyway
/// and not yet shown: the title is decoded and uploaded then, and the graphics driver gets ready for the
/// fade, rather than in a frame of its own a second later. The screen stays black.
class FadeRehearsal : public engine::Node {
public:
    explicit FadeRehearsal(engine::Ref<engine::Sprite> title) : title_(std::move(title)) {
        title_->setOpacity(128);
    }

    void visit(engine::Painter& painter, const engine::Transform& parentToScreen) override {
        if (isDone_)
            return;
        isDone_ = true;
        title_->visit(painter, parentToScreen);
        painter.fill(parentToScreen, engine::Rect::of(parent()->size()), {engine::black});
    }

private:
    engine::Ref<engine::Sprite> title_;
    bool isDone_ = false;
};

} // namespace

engine::Ref<SplashScene> SplashScene::create() {
    using namespace engine::act;
    auto splash = std::make_shared<SplashScene>();
    const auto title = splash->add(engine::Sprite::create("splash.png"), splash->size().center());
    title->setOpacity(0);
    auto rehearsal = engine::Sprite::create("splash.png");
    rehearsal->setPosition(title->position());
    splash->add(std::make_shared<FadeRehearsal>(rehearsal), {}, -1);
    // Once the title has faded out, the screen stays black for a second: the next scene's textures are made
    // then, rather than in its first frame.
    title->run({wait(1), fadeTo(0.5f, 255), wait(4), fadeTo(0.5f, 0), call(onSplashFinished)});
    engine::assets().preload("splash.png");
    // What costs more than a frame of that second may spend is made in the game's first frame, which is long
    // anyway. The bosses' figures, which are not textures but take 3 to 4 ms to read, more than a later frame
    // may spend, are read then too.
    engine::director().makeDearRoomFirst(nextScene());
    engine::assets().animations(bossSet);
    // Once the first frame is up: starting the decoders takes a while.
    splash->after(0, opensOnStory() ? scenes::decodeEpisodeAhead : scenes::decodeGameAhead);
    return splash;
}

void SplashScene::onKeyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::Back)
        engine::director().end();
}

void SplashScene::onSplashFinished() {
    engine::director().replaceScene(nextScene(), 1);
}

} // namespace vortanel
