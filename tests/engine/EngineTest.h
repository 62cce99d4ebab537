#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Events.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tests/support/FileText.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cmath>

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

inline constexpr Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

/// The engine without the game: an empty scene of 100 by 100 points, and an asset folder of the test's own.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        setEventListener([this](const Event& event) { missing.push_back(event.name); });
        director().runScene([] { return Scene::create(Layer::create()); });
    }
    ~EngineTest() override { setEventListener(nullptr); }

    /// The layer that fills the running scene.
    static Node& stage() { return *director().scene()->children().front(); }
    static void playFrames(int frames) {
        while (frames-- > 0)
            director().step();
    }

    void addFile(const std::string& name, const std::string& bytes) const {
        vortanel::test::writeFile(folder_.path() / name, bytes);
    }
    /// Writes a picture in which each letter of `rows` is a square of `side` pixels, and returns the file: r,
    /// g, b and w are colours, h is half-clear white and anything else is clear.
    std::string addPicture(const std::string& name, const std::vector<std::string>& rows,
                           int side = 20) const {
        std::map<char, Pixel> inks{{'r', {255, 0, 0, 255}},
                                   {'g', {0, 255, 0, 255}},
                                   {'b', {0, 0, 255, 255}},
                                   {'w', {255, 255, 255, 255}},
                                   {'h', {255, 255, 255, 128}}};
        Image image{side * static_cast<int>(rows[0].size()), side * static_cast<int>(rows.size())};
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.at(x, y) = inks[rows[y / side][x / side]];
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height,
                                                               32, 4 * image.width, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(view, (folder_.path() / name).c_str());
        SDL_FreeSurface(view);
        return vortanel::test::readFile(folder_.path() / name);
    }

    std::vector<std::string> missing;

private:
    TemporaryFolder folder_;
    Runtime runtime_{{.assetRoot = folder_.path(), .screen = {100, 100}}};
};

/// The same with a real surface to draw on, one pixel a point unless the viewport is changed.
class DrawingTest : public EngineTest {
    Display display_{Display::Kind::Offscreen};
    Window window_{display_, "", 200, 200};

protected:
    Image draw() {
        director().draw(renderer);
        return renderer.readPixels();
    }
    const DrawList& record() { return renderer.record(director().scene().get(), {100, 100}); }

    /// The screen in five rows of five letters, from the top, as `addPicture` takes them: here black is a
    /// dot, half-bright grey is h, yellow is y and any other colour is a question mark.
    std::string look() {
        const std::map<int, char> letters{{0, '.'},   {200, 'r'}, {20, 'g'}, {2, 'b'},
                                          {222, 'w'}, {111, 'h'}, {220, 'y'}};
        const auto level = [](int value) {
            return value < 8 ? 0 : value > 247 ? 2 : std::abs(value - 128) < 8 ? 1 : 9;
        };
        const Image screen = draw();
        std::string rows;
        for (int cell = 0; cell < 25; ++cell) {
            const Pixel pixel =
                screen.at((cell % 5 * 2 + 1) * screen.width / 10, (cell / 5 * 2 + 1) * screen.height / 10);
            const auto letter =
                letters.find(100 * level(pixel.red) + 10 * level(pixel.green) + level(pixel.blue));
            rows += cell > 0 && cell % 5 == 0 ? " " : "";
            rows += letter == letters.end() ? '?' : letter->second;
        }
        return rows;
    }

    /// Five rows of five colours, each square 240 pixels: more than a shared page takes. Scaled to fill
    /// the screen, it looks like its rows.
    std::string addLargePicture(const std::string& name) const {
        return addPicture(name, {"rgbwr", "gbwrg", "bwrgb", "wrgbw", "rgbwr"}, 240);
    }
    /// Sixty green pictures, small0.png to small59.png, enough for two shared pages. Returns their names.
    std::vector<std::string> addSmallPictures() const {
        std::vector<std::string> names{"small0.png"};
        const std::string small = addPicture(names[0], {"g"}, 150);
        while (names.size() < 60) {
            names.push_back("small" + std::to_string(names.size()) + ".png");
            addFile(names.back(), small);
        }
        return names;
    }
    /// A large picture over the whole screen, and the last small one over its top left corner.
    static void showLargeAndSmall(const std::string& large) {
        stage().add(Sprite::create(large), {50, 50})->setScale(100.f / 1200);
        stage().add(Sprite::create("small59.png"), {10, 90})->setScale(0.1f);
    }

    static constexpr const char* blank = "..... ..... ..... ..... .....";
    Renderer renderer{{0, 0, 100, 100}};
};

} // namespace engine
