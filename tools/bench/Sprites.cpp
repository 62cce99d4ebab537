#include "Classes/common/Engine.h"
#include "engine/render/Renderer.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/RawQuads.h"
#include "tools/bench/Samples.h"
#include "tools/driver/Runner.h"

#include <cmath>

namespace vortanel::bench {
namespace {

using engine::Image;
using engine::Rect;

constexpr std::string_view backdropPicture = "splash.png", spritePicture = "particle_star.png";
constexpr std::uint8_t backdropOpacities[] = {255, 128, 64};
constexpr int spriteCount = 1500, spriteSide = 48;
constexpr Vec2 spriteExtent{spriteSide, spriteSide};

/// The lower-left corner of a sprite: they are spread evenly, and drift without leaving the screen.
Vec2 placeOf(int sprite, int frame, Size screen) {
    const auto along = [&](float spacing, float speed, float room) {
        const float share = static_cast<float>(sprite) * spacing + static_cast<float>(frame) * speed;
        return (share - std::floor(share)) * (room - spriteSide);
    };
    return {along(0.7548777f, 0.002f, screen.width), along(0.5698403f, 0.001f, screen.height)};
}

void requireAlike(const Image& one, const Image& other) {
    if (!std::ranges::equal(one.pixels, other.pixels, [](engine::Pixel a, engine::Pixel b) {
            return std::abs(a.green - b.green) <= 16;
        }))
        throw std::runtime_error("the scene graph and the raw quads do not draw the same picture");
}

} // namespace

Figures measureSprites(Runner& game) {
    game.launch();
    engine::Renderer& renderer = game.renderer();
    const Size screen = director().winSize();

    const auto root = Layer::create();
    for (const int opacity : backdropOpacities)
        root->add(Sprite::create(backdropPicture), screen.center())->setOpacity(opacity);
    std::vector<Ref<Sprite>> sprites(spriteCount);
    for (auto& sprite : sprites)
        (sprite = root->add(Sprite::create(spritePicture)))->setAnchor(anchor::bottomLeft);
    const auto drawGraph = [&](int frame) {
        for (int i = 0; i < spriteCount; ++i)
            sprites[i]->setPosition(placeOf(i, frame, screen));
        renderer.render(root.get(), screen);
        finishDrawing();
    };

    // The same choices as the scene graph's: the opaque backdrop unblended, the backdrops by the nearest
    // texel.
    RawQuads quads(pixelsOf(spritePicture), screen);
    const int backdrop = quads.addTexture(pixelsOf(backdropPicture), false);
    const auto drawRaw = [&](int frame) {
        quads.clear();
        for (const std::uint8_t opacity : backdropOpacities)
            quads.add(Rect::of(screen), Rect::of(screen), opacity, {backdrop, opacity < 255});
        for (int i = 0; i < spriteCount; ++i) {
            const Vec2 corner = placeOf(i, frame, screen);
            quads.add({corner, corner + spriteExtent}, Rect::of({spriteSide, spriteSide}), 255);
        }
        quads.draw();
        finishDrawing();
    };

    drawGraph(0);
    const Image throughGraph = renderer.readPixels();
    drawRaw(0);
    requireAlike(throughGraph, renderer.readPixels());

    Samples graph, raw;
    for (int frame = 1; frame <= 300; ++frame) {
        graph.add(millisecondsOf([&] { drawGraph(frame); }));
        raw.add(millisecondsOf([&] { drawRaw(frame); }));
    }
    engine::log("the sprites take {:.2f} ms, the raw quads {:.2f} ms", graph.median(), raw.median());
    return {{"spritesOverRaw", graph.median() / raw.median(),
             "3 full-screen and 1500 moving sprites, over the same quads drawn the same way by raw calls"}};
}

} // namespace vortanel::bench
