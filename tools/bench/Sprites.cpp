/*
 * Times one picture drawn two ways, through the scene graph and through raw quads, and reports the
 * ratio of the medians. Both sides take their sprite positions from the same function of sprite
 * and frame number, so a given frame looks alike on either. Frame 0 is drawn by both and compared
 * before any timing starts, and a mismatch throws instead of yielding a figure.
 */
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
    // Keeps the fraction of a steadily growing share, so a sprite that reaches the far edge starts
    // again at the near one. On a screen 640 wide, sprite 1 in frame 0 lies at 0.7548777 * (640 -
    // 48), about 447.
    const auto along = [&](float spacing, float speed, float room) {
        const float share = static_cast<float>(sprite) * spacing + static_cast<float>(frame) * speed;
        return (share - std::floor(share)) * (room - spriteSide);
    };
    return {along(0.7548777f, 0.002f, screen.width), along(0.5698403f, 0.001f, screen.height)};
}

/// The backdrop with the sprite beside it, whose edge is repeated once all round so that filtering never
/// reaches the backdrop: one texture for the whole frame, as a plain program packs its pictures.
struct Atlas {
    Image image;
    Rect backdrop, sprite; ///< In texels from the top left.
};

Atlas packAtlas(const Image& backdrop, const Image& sprite) {
    // One column is left for the sprite's border. A backdrop 100 wide and a sprite 32 wide give
    // left = 101, borders in columns 100 and 133, and an atlas 134 wide.
    const int left = backdrop.width + 1;
    Atlas atlas{{left + sprite.width + 1, std::max(backdrop.height, sprite.height + 2)},
                Rect::of({static_cast<float>(backdrop.width), static_cast<float>(backdrop.height)}),
                {{static_cast<float>(left), 1},
                 {static_cast<float>(left + sprite.width), static_cast<float>(sprite.height + 1)}}};
    for (int y = 0; y < backdrop.height; ++y)
        std::copy_n(&backdrop.at(0, y), backdrop.width, &atlas.image.at(0, y));
    // Running from -1 up to and including the size covers the border too, and clamping fills it
    // with the nearest edge texel.
    for (int y = -1; y <= sprite.height; ++y)
        for (int x = -1; x <= sprite.width; ++x)
            atlas.image.at(left + x, 1 + y) =
                sprite.at(std::clamp(x, 0, sprite.width - 1), std::clamp(y, 0, sprite.height - 1));
    return atlas;
}

void requireAlike(const Image& one, const Image& other) {
    // Each pair of green values may differ by up to 16, which leaves room for rounding and
    // filtering; a different number of pixels fails as well.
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
    // placeOf() gives lower-left corners, and the raw quads use them as such, so the anchor has to
    // match.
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
    const Atlas atlas = packAtlas(pixelsOf(backdropPicture), pixelsOf(spritePicture));
    RawQuads quads(atlas.image, screen);
    const auto drawRaw = [&](int frame) {
        quads.clear();
        // The order matches the order of the children under `root`. The way changes twice, after
        // the opaque backdrop and before the sprites, so 1503 quads take three draw calls.
        for (const std::uint8_t opacity : backdropOpacities)
            quads.add(Rect::of(screen), atlas.backdrop, opacity,
                      {.blended = opacity < 255, .filtered = false});
        for (int i = 0; i < spriteCount; ++i) {
            const Vec2 corner = placeOf(i, frame, screen);
            quads.add({corner, corner + spriteExtent}, atlas.sprite, 255);
        }
        quads.draw();
        finishDrawing();
    };

    // Each picture must be read back before the other side draws over it. This round also keeps
    // the cost of first use out of the samples.
    drawGraph(0);
    const Image throughGraph = renderer.readPixels();
    drawRaw(0);
    requireAlike(throughGraph, renderer.readPixels());

    Samples graph, raw;
    // The sides take turns, so a slow spell of the machine falls on both. Each time includes
    // placing the sprites: setting positions on one side, rebuilding the vertices on the other.
    for (int frame = 1; frame <= 300; ++frame) {
        graph.add(millisecondsOf([&] { drawGraph(frame); }));
        raw.add(millisecondsOf([&] { drawRaw(frame); }));
    }
    engine::log("the sprites take {:.2f} ms, the raw quads {:.2f} ms", graph.median(), raw.median());
    return {
        {"spritesOverRaw", graph.median() / raw.median(),
         "3 full-screen and 1500 moving sprites, over the same quads drawn the same way by raw calls from one "
         "atlas, each side's frame by the wall clock, finished, medians"}};
}

} // namespace vortanel::bench
