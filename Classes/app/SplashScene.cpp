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
#include <vector>

namespace vortanel {

namespace {

bool opensOnStory() {
    const engine::Store& store = engine::store();
    return store.get(keys::firstBoot) == 0 || store.get(keys::episodePlay) == 1;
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
    // then, rather than in its first frame. Its pictures are looked up as the title begins to fade, in a
    // frame of their own.
    auto pictures = std::make_shared<std::vector<const engine::Picture*>>();
    const auto lookUp = [=] {
        *pictures = opensOnStory() ? scenes::episodePictures() : scenes::gamePictures();
    };
    const auto makeRoom = [=] { engine::director().makeRoomAhead(std::exchange(*pictures, {})); };
    title->run({wait(1), fadeTo(0.5f, 255), wait(4), call(lookUp), fadeTo(0.5f, 0), call(makeRoom), wait(1)});
    splash->after(7, onSplashFinished);
    engine::assets().preload("splash.png");
    // The largest picture of the main scene and of the episodes, whose texture no frame's budget covers,
    // gets it in the game's first frame, which is long anyway; and the bosses' figures, which take most of a
    // frame to read, are read then.
    engine::director().makeRoomAhead({&engine::assets().picture("brave_effect01.png")});
    engine::assets().animations(bossSet);
    // Once the first frame is up: looking the pictures up takes a while.
    splash->after(0, opensOnStory() ? scenes::decodeEpisodeAhead : scenes::decodeGameAhead);
    return splash;
}

void SplashScene::onKeyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::Back)
        engine::director().end();
}

void SplashScene::onSplashFinished() {
    if (opensOnStory())
        engine::director().replaceScene(scenes::episode);
    else
        engine::director().replaceScene(scenes::game);
}

} // namespace vortanel
