/*
 * Draws small scenes and compares the frame with pictures spelled in letters: look() gives five
 * rows of five, top row first, one letter for each 20-unit square of the stage. addPicture builds
 * image files from the same letters, each a square of 20 pixels unless a size is given. The later
 * tests follow pictures from preload through decoding in the background to their textures, by
 * counting the textures made, held and pooled. Frames are driven by hand, with draw() to render
 * and step() or playFrames to move time on, and waits draw as they poll where progress needs
 * frames. Pools carry over from one scene to the next, so the order of runScene, draw and the
 * counts matters.
 */
#include "engine/render/Painter.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gauge.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/EngineTest.h"
#include "tests/support/Eventually.h"
#include "tests/support/HeldBackground.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

using Shows = ClippingNode::Shows;

// The layer reaches 200 units each way from the parent's origin, so it fills the stage wherever on
// it the parent stands, and what is missing from it was clipped.
Ref<ColorLayer> flood(Node& parent, Color color) {
    return parent.add(ColorLayer::create(color, {400, 400}), {-200, -200});
}

TEST_F(DrawingTest, PicturesStandUprightAndTurnClockwise) {
    addPicture("corners.png", {"r.g", "...", "b.h"});
    // Sprites are placed by their centre: 60 units square at {30, 70}, this one fills the three
    // left columns of the top three rows. A clockwise quarter turn takes r from top left to top
    // right.
    const auto sprite = stage().add(Sprite::create("corners.png"), {30, 70});
    EXPECT_EQ(look(), "r.g.. ..... b.h.. ..... .....");
    sprite->setRotation(90);
    EXPECT_EQ(look(), "b.r.. ..... h.g.. ..... .....");
    sprite->setRotation(0);
    sprite->setFlippedX();
    EXPECT_EQ(look(), "g.r.. ..... h.b.. ..... .....");
}

TEST_F(DrawingTest, ANodeLiesBetweenItsNegativeAndItsOtherChildrenAndKeepsItsOpacityToItself) {
    const auto parent = stage().add(ColorLayer::create(green, {60, 20}));
    parent->add(ColorLayer::create(red, {20, 20}));
    // The blue is 80 wide but lies behind the 60 of green, so it shows in the fourth square alone
    // until the parent turns clear. Then it shows in the second and third too, since neither child
    // takes on the parent's opacity.
    parent->add(ColorLayer::create(blue, {80, 20}), {}, -1);
    EXPECT_EQ(look(), "..... ..... ..... ..... rggb.");
    parent->setOpacity(0);
    EXPECT_EQ(look(), "..... ..... ..... ..... rbbb.");
    parent->setVisible(false);
    EXPECT_EQ(look(), blank);
}

TEST_F(DrawingTest, AnAdditivePictureAddsItsLightInTheSameBatch) {
    addPicture("green.png", {"g"});
    flood(stage(), red);
    // Added to the red below, green gives yellow; the plain one beside it covers the red. Neither
    // may break the batch that the flood began.
    stage().add(Sprite::create("green.png"), {10, 90})->setAdditive();
    stage().add(Sprite::create("green.png"), {30, 90});
    EXPECT_EQ(look(), "ygrrr rrrrr rrrrr rrrrr rrrrr");
    EXPECT_EQ(record().batches.size(), 1);
}

// Plain and tinted pictures share a batch, each keeping its own colour.
TEST_F(DrawingTest, ATintedPictureKeepsItsColourAfterPlainOnesInItsBatch) {
    addPicture("white.png", {"w"});
    stage().add(Sprite::create("white.png"), {10, 90});
    stage().add(Sprite::create("white.png"), {30, 90})->setOpacity(128);
    stage().add(Sprite::create("white.png"), {50, 90})->setColor(red);
    EXPECT_EQ(look(), "whr.. ..... ..... ..... .....");
    EXPECT_EQ(record().batches.size(), 1);
}

TEST_F(DrawingTest, ALargeOpaquePictureStillBlendsWhenItFades) {
    addPicture("large.png", {"w"}, 600);
    const auto sprite = stage().add(Sprite::create("large.png"));
    EXPECT_EQ(look().front(), 'w');
    // White goes behind the black sprite, so at opacity 128 of 255 about half of it comes through.
    // A sprite drawn without blending, as a large opaque one could be, would show plain black.
    stage().add(ColorLayer::create(white, {100, 100}), {}, -1);
    sprite->setColor(black);
    sprite->setOpacity(128);
    EXPECT_EQ(look().front(), 'h');
}

TEST_F(DrawingTest, LeavingOutClearPartsAndFilteringChangesNoPixel) {
    // Draws the picture as one uncut cell, as the yardstick for the trimmed sprite. The transform
    // turns it over because picture rows count down from the top while the node's height counts
    // up.
    struct Whole : Sprite {
        void draw(Painter& painter, const Transform& toScreen) override {
            painter.cell(picture(), Rect::of(size()), toScreen * Transform{{1, 0}, {0, -1}, {0, height()}},
                         {});
        }
    };
    addPicture("ring.png", {"..hhhh..", ".h....r.", "h......h", "g......h", ".h....h.", "..hbh..."}, 65);
    const Ref<Sprite> trimmed = stage().add(Sprite::create("ring.png")),
                      whole = stage().add(std::make_shared<Whole>());
    whole->setPicture("ring.png");
    // Whole pixels, half a pixel off, shrunk, and shrunk and turned: each filters the edges of the
    // cut parts differently. At 0.17 the picture of 520 by 390 fits on the stage whole.
    for (const auto& [x, scale, degrees] :
         {std::tuple{220.f, 1.f, 0.f}, {220.5f, 1, 0}, {50, 0.17f, 0}, {50, 0.17f, 30}}) {
        const auto pixelsOf = [&, x = x, scale = scale, degrees = degrees](const Ref<Sprite>& sprite) {
            // Just one of the two is shown at a time, or they would blend with each other.
            trimmed->setVisible(sprite == trimmed), whole->setVisible(sprite == whole);
            sprite->setPosition({x, 50}), sprite->setScale(scale), sprite->setRotation(degrees);
            return draw().pixels;
        };
        // Filtering may round differently along a cut, so green may differ by up to 15.
        const auto expected = pixelsOf(whole);
        EXPECT_TRUE(
            std::ranges::equal(expected, pixelsOf(trimmed),
                               [](Pixel one, Pixel other) { return std::abs(one.green - other.green) < 16; }))
            << x << ' ' << degrees;
    }
    // The trimmed sprite was the last one shown. More than the four corners of one quad means that
    // it really was cut up, without which the comparison would prove nothing.
    EXPECT_GT(record().vertices.size(), 4);
}

// The cells of a sheet are known by an index that grows as they come. Each must still find its own parts,
// which lie within it.
TEST(CoverageTest, EveryCellFindsItsOwnPartsAmongMany) {
    Image image{64, 64};
    // In any eight pixels of a row, 7 * x takes eight of the eleven remainders, and the three left
    // out are never neighbours. So 0 and 1 are not both missing, each cell has painted pixels, and
    // none of the answers below may be empty.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if ((7 * x + 3 * y) % 11 < 2)
                image.at(x, y) = {255, 255, 255, 255};
    std::vector<Rect> cells;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            // Heights grow by half a pixel a column, from 5 to 8.5, so neighbouring cells differ
            // in size and half of them end between two pixels.
            const auto left = static_cast<float>(8 * column), top = static_cast<float>(8 * row);
            cells.push_back({{left, top}, {left + 8, top + 5 + left / 16}});
        }

    const Coverage known(image);
    for (const Rect& cell : cells)
        known.paintedParts(cell);
    // Asked in reverse once all 64 are known, each cell must get the same answer as from a fresh
    // Coverage that has seen no other.
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        EXPECT_EQ(known.paintedParts(*cell), Coverage(image).paintedParts(*cell));
        EXPECT_FALSE(known.paintedParts(*cell).empty());
    }
}

TEST_F(DrawingTest, AStencilCountsAboveItsThresholdAndLeavesNothingBehind) {
    addPicture("stencil.png", {"wh."});
    // The stencil spans x from 20 to 80: w on the second square, h on the third, clear on the
    // fourth. A threshold of 0 counts w and h, 0.6 counts w alone, and a clear part counts in
    // neither case.
    const std::tuple<Shows, float, const char*> cases[] = {
        {Shows::Inside, 0, "g.... ..... .rr.. ..... ....."},
        {Shows::Inside, 0.6f, "g.... ..... .r... ..... ....."},
        {Shows::Outside, 0, "grrrr rrrrr r..rr rrrrr rrrrr"},
        {Shows::Outside, 0.6f, "grrrr rrrrr r.rrr rrrrr rrrrr"}};
    for (const auto& [shows, threshold, expected] : cases) {
        stage().removeChildren();
        flood(*stage().add(ClippingNode::create(Sprite::create("stencil.png"), shows, threshold), {50, 50}),
              red);
        // A second clipping node, drawn after the first, must show its own square at the top left
        // and no more. Anything the first left in the stencil would change that.
        flood(*stage().add(ClippingNode::create(ColorLayer::create(white, {20, 20})), {0, 80}), green);
        EXPECT_EQ(look(), expected);
    }
}

TEST_F(DrawingTest, StencilsNestAndAnEmptyOneHidesAllOrNothing) {
    const auto outer = stage().add(ClippingNode::create(ColorLayer::create(white, {60, 60})));
    // The outer stencil covers 0 to 60 both ways and the inner one 20 to 80, so the red is left
    // with 20 to 60. The blue, 100 wide, is a child of the outer one alone and is cut at 60.
    flood(*outer->add(ClippingNode::create(ColorLayer::create(white, {60, 60})), {20, 20}), red);
    outer->add(ColorLayer::create(blue, {100, 20}));
    EXPECT_EQ(look(), "..... ..... .rr.. .rr.. bbb..");
    // Outside an empty stencil is everywhere, so green fills all that the outer stencil allows.
    // Inside it is nowhere, so the red added last, which would lie on top, must not show.
    flood(*outer->add(ClippingNode::create(Node::create(), Shows::Outside)), green);
    flood(*outer->add(ClippingNode::create(Node::create(), Shows::Inside)), red);
    EXPECT_EQ(look(), "..... ..... ggg.. ggg.. ggg..");
}

TEST_F(DrawingTest, AScrollViewCutsItsContentOffInAnyViewport) {
    flood(*stage().add(ScrollView::create({60, 40}, 100), {20, 20})->container(), red);
    // Drawn after the scroll view and outside its window, the dot shows that the cut ends with the
    // view.
    stage().add(DrawNode::create())->drawDot({90, 90}, 8, blue);
    EXPECT_EQ(look(), "....b ..... .rrr. .rrr. .....");
    // The picture must be the same in a shifted and scaled viewport, so the cut has to move and
    // grow with it.
    renderer.setViewport({40, 30, 150, 150});
    EXPECT_EQ(look(), "....b ..... .rrr. .rrr. .....");
}

TEST_F(DrawingTest, AGaugeFillsClockwiseFromTwelve) {
    addPicture("dial.png", {"wr", "bg"}, 40);
    const auto gauge = stage().add(Gauge::create("dial.png"), {40, 60});
    // 58 percent is about 209 degrees: past r and g and 29 degrees into b. Of the four b squares,
    // the one nearest six o'clock lies at about 198 degrees and shows, while the others begin at
    // 225. More than 100 percent fills the dial and no more.
    for (const auto& [percent, expected] : {std::pair{0.f, blank},
                                            {25, "..rr. ..rr. ..... ..... ....."},
                                            {58, "..rr. ..rr. ..gg. .bgg. ....."},
                                            {250, "wwrr. wwrr. bbgg. bbgg. ....."}}) {
        gauge->setPercent(percent);
        EXPECT_EQ(look(), expected);
    }
}

TEST_F(DrawingTest, AFlipbookPlaysItsCellsRowByRowAndThenShowsNothing) {
    addPicture("sheet.png", {"rg", "hh", "bw"});
    const auto sprite = stage().add(Sprite::create("sheet.png"), {10, 90});
    // With a row stride of 2 the second row of the sheet, hh, is passed over: three frames from
    // two columns are r, g, then b. An h in the result would mean that the stride was ignored.
    sprite->play({.sheet = &sprite->picture(),
                  .cell = {20, 20},
                  .columns = 2,
                  .frames = 3,
                  .frameSeconds = 0.1f,
                  .loops = 2,
                  .rowStride = 2});
    std::string seen;
    // A cell lasts 0.1 seconds, which is 6 frames. Starting 3 frames in samples each cell in its
    // middle, away from the changes, and the seventh sample, at frame 39, falls after the two
    // loops end at 36.
    for (playFrames(3); seen.size() < 7; playFrames(6))
        seen += look().front();
    EXPECT_EQ(seen, "rgbrgb.");
}

TEST_F(DrawingTest, AButtonLooksPressedOnlyUnderTheFinger) {
    addPicture("up.png", {"r"});
    addPicture("down.png", {"g"});
    stage().add(Button::create("up.png", "down.png"), {10, 90});
    std::string seen;
    using enum TouchPhase;
    // The button covers x from 0 to 20, so a finger at 50 has left it though the touch goes on.
    // Coming back presses it again, and lifting the finger ends the press.
    for (const auto& [phase, x] : {std::pair{Began, 10.f}, {Moved, 50}, {Moved, 10}, {Ended, 10}}) {
        director().touch(phase, {x, 90});
        seen += look().front();
    }
    EXPECT_EQ(seen, "grgr");
}

TEST_F(DrawingTest, WhatCannotBeSeenCostsNoDrawing) {
    addPicture("red.png", {"r"});
    addPicture("clear.png", {"."});
    stage().add(Sprite::create("red.png"), {-3000, 50});
    stage().add(Sprite::create("red.png"), {50, 50})->setOpacity(0);
    stage().add(Sprite::create("clear.png"), {50, 50});
    // The window is 20 high and the picture spans 40 to 60, so it lies wholly above.
    stage().add(ScrollView::create({100, 20}, 20))->add(Sprite::create("red.png"), {50, 50});
    // The stencil stands at the origin and its content 500 units away, so not even the stencil
    // need be drawn.
    stage().add(ClippingNode::create(Sprite::create("red.png")))->add(Sprite::create("red.png"), {500, 0});
    EXPECT_THAT(record().batches, testing::IsEmpty());
}

TEST_F(DrawingTest, ThereIsNoLimitToTheQuadsOrThePicturesOfAFrame) {
    const auto shapes = stage().add(DrawNode::create());
    // Ten more than a block of quads holds, so the list must go on into a second block. They are
    // one unit wide and sit in the corner, where look() does not see them.
    for (int quad = 0; quad < DrawList::quadsInBlock + 10; ++quad)
        shapes->drawRect(Rect::of({1, 1}), red);
    for (int i = 0; i < 100; ++i) { // Several pages of them.
        const std::string name = std::to_string(i) + ".png";
        addPicture(name, {{"rgbw"[i % 4]}}, 150);
        // The hundred pictures stand in five places, 20 deep, and the last five are on top. Those
        // are 95 to 99, whose remainders by 4 are 3, 0, 1, 2 and 3, hence w, r, g, b, w.
        stage().add(Sprite::create(name), {static_cast<float>(i % 5 * 20 + 10), 90})->setScale(0.1f);
    }
    EXPECT_EQ(look(), "wrgbw ..... ..... ..... .....");
}

TEST_F(DrawingTest, MissingAndDamagedPicturesAreReportedOnceAndDrawNothing) {
    // The first 50 bytes keep a PNG's signature and header, so the file looks like a picture until
    // its pixels are read.
    addFile("torn.png", addPicture("whole.png", {"rg"}).substr(0, 50));
    addFile("text.png", "This is no picture, whatever its name says.");
    for (const char* name : {"absent.png", "text.png", "torn.png", "absent.png", "text.png", "torn.png"})
        stage().add(Sprite::create(name), {50, 50});
    EXPECT_EQ(look(), blank);
    // A second frame must not report them again, nor must the second sprite of each name.
    EXPECT_EQ(look(), blank);
    EXPECT_THAT(missing, testing::ElementsAre("absent.png", "text.png", "torn.png"));
}

// A scene may ask for the next one's pictures as it ends. What the next does not ask for again, it lets go,
// and so it does with the preloads that the scene before it queued and did not get to.
TEST_F(EngineTest, ANewSceneKeepsOnlyThePicturesDecodingAheadThatItAsksForItself) {
    for (const char* name : {"kept.png", "gone.png", "queued.png"}) {
        addPicture(name, {"r"});
        assets().picture(name).decodeAhead();
    }
    assets().preload("queued.png");
    // This function builds the new scene, so what it asks for counts as the new scene's own. All
    // that was asked for before the call belongs to the old one.
    director().runScene([] {
        assets().picture("kept.png").decodeAhead();
        return Scene::create(Layer::create());
    });
    EXPECT_TRUE(assets().picture("kept.png").isDecodingAhead());
    EXPECT_FALSE(assets().picture("gone.png").isDecodingAhead());
    EXPECT_EQ(assets().takePreload(), nullptr);
    // One letter makes a picture 20 pixels wide, so having been let go did not spoil the decoding.
    EXPECT_EQ(assets().picture("gone.png").takeDecoded().image->width, 20); // Still there when drawn.
}

TEST_F(DrawingTest, PreloadedPicturesAreUploadedUnseenAndMayBeUsedAtAnyMoment) {
    for (const auto& [name, ink] : {std::pair{"soon.png", "r"}, {"later.png", "g"}}) {
        addPicture(name, {ink}, 600);
        assets().preload(name);
    }
    // No sprite uses them yet, so uploading must leave the screen alone.
    EXPECT_EQ(look(), blank);
    // Not waited for: whether decoding or the upload has finished or not, the picture must be
    // there in the very next frame.
    const auto sprite = stage().add(Sprite::create("soon.png"));
    EXPECT_EQ(look().front(), 'r');
    // Each poll draws a frame, as uploads go on while frames are drawn. A texture set here means
    // that it went up without any sprite showing it.
    EXPECT_TRUE(vortanel::test::eventually(
        [this] { return draw(), assets().picture("later.png").placement.texture != 0; }));
    sprite->setPicture("later.png");
    EXPECT_EQ(look().front(), 'g');
}

// Such a picture takes several frames to go up, and its textures may be let go of on the way.
TEST_F(DrawingTest, ALargePreloadedPictureCanBeDrawnAtAnyFrameOfItsUpload) {
    for (int frames = 0; frames < 6; ++frames) {
        const std::string name = "large" + std::to_string(frames) + ".png";
        addLargePicture(name);
        assets().preload(name);
        draw();
        const Picture& picture = assets().picture(name);
        // This wait draws nothing, so `frames` alone decides how far the upload has come when the
        // sprite appears.
        ASSERT_TRUE(vortanel::test::eventually([&] { return picture.isDecodedAhead(); }));
        for (int frame = 0; frame < frames; ++frame)
            draw();
        // In the odd rounds the textures are let go of partway, and the picture must still come
        // out whole.
        if (frames % 2 == 1)
            renderer.textures().releaseAll();
        const auto sprite = stage().add(Sprite::create(name), {50, 50});
        // The large picture is 1200 pixels wide, which brings each of its letters onto one square
        // of look().
        sprite->setScale(100.f / 1200);
        EXPECT_EQ(look(), "rgbwr gbwrg bwrgb wrgbw rgbwr") << "after " << frames << " frames";
        sprite->remove();
    }
}

// Making a texture takes the driver a frame's worth of work, so a scene makes all that its preloads need in
// its first frame, which is black, and takes its shared pages from those that the scenes before it filled.
TEST_F(DrawingTest, ASceneMakesTheTexturesOfItsPreloadsInItsFirstFrameAndFillsThemLater) {
    addSmallPictures();
    addLargePicture("large.png");
    const auto scene = [] {
        for (int i = 0; i < 60; ++i)
            assets().preload("small" + std::to_string(i) + ".png");
        assets().preload("large.png");
        return Scene::create(Layer::create());
    };
    Textures& textures = renderer.textures();
    // The first visit starts with what the renderer has, the second with the pages and textures
    // that the first leaves behind.
    for (int visit = 0; visit < 2; ++visit) {
        director().runScene(scene);
        draw();
        // Counted after the first frame: whatever is made while the preloads go up would raise it.
        const int made = Textures::made();
        ASSERT_TRUE(vortanel::test::eventually([&] {
            draw();
            return textures.holds(assets().picture("large.png")) &&
                   textures.holds(assets().picture("small59.png"));
        }));
        EXPECT_EQ(Textures::made(), made) << "in visit " << visit;
        // Guards the test itself, as one page would not show that all the pages needed were made
        // in the first frame.
        EXPECT_GE(textures.pagesInUse(), 2);
    }
    showLargeAndSmall("large.png");
    // The first letter is the small picture's g, lying over the large one's r, so both came out of
    // textures filled late.
    EXPECT_EQ(look(), "ggbwr gbwrg bwrgb wrgbw rgbwr");
}

// The pool lets go of a page that two scenes in a row leave unused, and never keeps more than it may.
TEST_F(DrawingTest, PooledPagesGoOnceTwoScenesLeaveThemUnused) {
    const std::string small = addPicture("small0.png", {"r"}, 150);
    // Forty pictures for each page the pool may keep, so that the preloads at the end press
    // against its limit.
    const int count = 40 * Textures::pooledPagesAtMost;
    for (int i = 1; i < count; ++i)
        addFile("small" + std::to_string(i) + ".png", small);
    Textures& textures = renderer.textures();
    // Begins a fresh scene, shows that many of the small pictures and returns how many pages they
    // take. Each call thus also moves the pools on by one scene.
    const auto fill = [&](int pictures) {
        director().runScene([] { return Scene::create(Layer::create()); });
        draw();
        for (int i = 0; i < pictures; ++i)
            stage().add(Sprite::create("small" + std::to_string(i) + ".png"))->setScale(0.01f);
        draw();
        textures.takeDecodedUnasked();
        return textures.pagesInUse();
    };
    const int full = fill(100);
    EXPECT_GE(full, 3);
    EXPECT_EQ(fill(0), 1); // The plain disc's.
    // All the pages of the full scene are now in the pool except the disc's, which stays in use.
    EXPECT_GE(textures.pooledPages(), full - 1);
    const int made = Textures::made();
    EXPECT_EQ(fill(100), full);
    EXPECT_EQ(Textures::made(), made) << "every page was taken back from the pool";
    // The first empty scene puts the pages back into the pool, and the next two leave them unused
    // there, which is when they go.
    fill(0);
    fill(0);
    fill(0);
    EXPECT_LE(textures.pooledPages(), 1);

    director().runScene([&] {
        for (int i = 0; i < count; ++i)
            assets().preload("small" + std::to_string(i) + ".png");
        return Scene::create(Layer::create());
    });
    draw();
    // Room for the preloads stops at the limit; the one more is the page with the disc.
    EXPECT_EQ(textures.pooledPages() + textures.pagesInUse(), Textures::pooledPagesAtMost + 1);
}

// A scene takes over the large textures of the last one that its pictures fit, and lets go of the rest in its
// first frame, so that it never holds both scenes' at once. Between the two, the pool holds no more than it
// may.
TEST_F(DrawingTest, ASceneTakesOverTheLastOnesLargeTexturesThatItsPicturesFitAndLetsGoOfTheRest) {
    addLargePicture("backdrop.png");
    // Five letters of 240 pixels make 1200 each way, the same as the backdrop. The story, at 800
    // by 400, fits neither, so it cannot take over their texture.
    addPicture("night.png", {"bbbbb", "bbbbb", "bbbbb", "bbbbb", "wwwww"}, 240);
    addPicture("story.png", {"gr"}, 400);
    Textures& textures = renderer.textures();
    // Preloads the picture as its scene is made, draws until its texture is filled, then shows it.
    // The texture's name is returned, so that two visits can be seen to share one.
    const auto visit = [&](const std::string& picture) {
        director().runScene([=] {
            assets().preload(picture);
            return Scene::create(Layer::create());
        });
        draw();
        EXPECT_TRUE(
            vortanel::test::eventually([&] { return draw(), textures.holds(assets().picture(picture)); }));
        stage().add(Sprite::create(picture), {50, 50})->setScale(100.f / 1200);
        return assets().picture(picture).placement.texture;
    };
    const unsigned backdrop = visit("backdrop.png");
    EXPECT_EQ(visit("night.png"), backdrop) << "the backdrop's texture fits it";
    EXPECT_EQ(look(), "bbbbb bbbbb bbbbb bbbbb wwwww");
    visit("story.png");
    EXPECT_EQ(textures.pooledSingles(), 0) << "the night's texture went";
    visit("backdrop.png");
    EXPECT_EQ(look(), "rgbwr gbwrg bwrgb wrgbw rgbwr");

    const std::string huge = addPicture("huge0.png", {"r"}, 2048);
    // Each texture takes 2048 * 2048 * 4 bytes, 16 MiB, and the count is one more than fit the
    // limit whole. A limit of 64 MiB, say, would give 5.
    const int count =
        1 + static_cast<int>(Textures::pooledSingleBytesAtMost / (std::ptrdiff_t{2048} * 2048 * 4));
    director().runScene([] { return Scene::create(Layer::create()); });
    for (int i = 0; i < count; ++i) {
        addFile("huge" + std::to_string(i) + ".png", huge);
        stage().add(Sprite::create("huge" + std::to_string(i) + ".png"))->setScale(0.01f);
    }
    draw();
    textures.takeDecodedUnasked();
    textures.releaseAll();
    EXPECT_LE(textures.pooledSingleBytes(), Textures::pooledSingleBytesAtMost);
    // Less than one texture below the limit: the pool dropped what did not fit and kept all that
    // did.
    EXPECT_GT(textures.pooledSingleBytes(),
              Textures::pooledSingleBytesAtMost - std::ptrdiff_t{2048} * 2048 * 4);
}

// A scene whose screen has gone black has the next one's textures made a little each frame, so that the next
// makes none, in its first frame or after, however often it comes; a scene that begins first drops the rest.
TEST_F(DrawingTest, TexturesMadeAheadServeTheNextSceneSoThatItMakesNone) {
    std::vector<const Picture*> pictures;
    for (const std::string& small : addSmallPictures())
        pictures.push_back(&assets().picture(small));
    for (const char* large : {"large0.png", "large1.png"}) {
        addLargePicture(large);
        pictures.push_back(&assets().picture(large));
    }
    // Built anew for each visit, the scene preloads the same pictures each time.
    const auto next = [&] {
        for (const Picture* picture : pictures)
            assets().preload(*picture);
        return Scene::create(Layer::create());
    };
    const auto blank = [] { return Scene::create(Layer::create()); };
    Textures& textures = renderer.textures();
    // The count is taken after the switch but before the first frame, so that textures made in
    // that frame are included. It waits until all the pictures have their textures, as a late one
    // could still cost a new one.
    const auto madeByNext = [&] {
        director().runScene(next);
        const int made = Textures::made();
        EXPECT_TRUE(vortanel::test::eventually([&] {
            draw();
            return std::ranges::all_of(pictures, [&](const Picture* each) { return textures.holds(*each); });
        }));
        return Textures::made() - made;
    };
    for (int visit = 0; visit < 2; ++visit) {
        director().runScene(blank);
        draw();
        director().makeRoomAhead(pictures);
        // Nothing may be made in the frame that asks, so that a scene taking over at once pays for
        // no room it has no use for. The next frame begins the work and the wait sees it through.
        const int before = Textures::made();
        draw();
        EXPECT_EQ(Textures::made(), before) << "in the frame that asks";
        draw();
        EXPECT_GT(Textures::made(), before);
        EXPECT_TRUE(vortanel::test::eventually([&] { return draw(), textures.roomAheadLeft() == 0; }));
        EXPECT_EQ(madeByNext(), 0) << "in visit " << visit;
    }
    showLargeAndSmall("large1.png");
    EXPECT_EQ(look(), "ggbwr gbwrg bwrgb wrgbw rgbwr");

    director().runScene(blank);
    draw();
    director().makeRoomAhead(pictures);
    // This is the frame that asks and makes nothing yet, so the whole request is still open when
    // the next scene begins and drops it.
    draw();
    director().runScene(blank);
    draw();
    EXPECT_EQ(textures.roomAheadLeft(), 0);
}

// A scene that asks as it is made, for more than a frame's worth, has all of it made in its first frame.
TEST_F(DrawingTest, RoomAskedForAsASceneIsMadeIsAllMadeInItsFirstFrame) {
    const std::string large = addLargePicture("large0.png");
    std::vector<const Picture*> pictures;
    for (int i = 0; i < 100; ++i) {
        // The same bytes under each name save encoding a large picture a hundred times.
        addFile("large" + std::to_string(i) + ".png", large);
        pictures.push_back(&assets().picture("large" + std::to_string(i) + ".png"));
    }
    director().runScene([&] {
        director().makeRoomAhead(pictures);
        return Scene::create(Layer::create());
    });
    draw();
    EXPECT_EQ(renderer.textures().roomAheadLeft(), 0);
    // Nothing preloads or draws them, so all hundred textures wait in the pool.
    EXPECT_EQ(renderer.textures().pooledSingles(), 100);
}

// A switch through black has the next scene's textures made while the screen is black, from the frame after
// the one that asks, and comes once the black and then half the fade are over; a scene that begins first ends
// the switch with it.
TEST_F(DrawingTest, ASwitchThroughBlackMakesTheNextScenesTexturesAsItWaitsAndComesWhenTheBlackIsOver) {
    std::vector<const Picture*> pictures;
    for (const char* large : {"large0.png", "large1.png", "large2.png"}) {
        addPicture(large, {"rgbwr", "gbwrg", "bwrgb", "wrgbw", "rgbwr"}, 240);
        pictures.push_back(&assets().picture(large));
    }
    int nextMade = 0;
    // A scene kind pairs the function that makes the scene with one that lists its pictures, so
    // the textures can be made before the scene exists.
    const SceneKind next{[&] {
                             ++nextMade;
                             for (const Picture* picture : pictures)
                                 assets().preload(*picture);
                             return Scene::create(Layer::create());
                         },
                         [&] { return pictures; }};
    const auto blank = [] { return Scene::create(Layer::create()); };
    Textures& textures = renderer.textures();
    // At 60 frames a second the wait is the black plus half the fade: 0.5 s gives 30 frames, 0.5 s
    // and half of 1 s give 60, and 1 s alone gives 60.
    for (const auto& [blackSeconds, fadeSeconds, frames] :
         {std::tuple{0.5f, 0.f, 30}, {0.5f, 1.f, 60}, {1.f, 0.f, 60}}) {
        director().runScene(blank);
        draw();
        textures.releaseAll(); // Nothing of the last round is left in the pools to serve this one.
        textures.releaseAll();
        textures.releaseAll();
        director().replaceScene(next, blackSeconds, fadeSeconds);
        const int before = Textures::made();
        draw();
        EXPECT_EQ(Textures::made(), before) << "in the frame that asks";
        int played = 0, madeAhead = 0;
        // Plays until the next scene is made, or gives up at twice the expected length. madeAhead
        // is read before each step, so at the end it holds the count from just before the switch.
        for (const int scenes = nextMade; nextMade == scenes && played < 2 * frames; ++played) {
            madeAhead = Textures::made();
            director().step();
            draw();
        }
        EXPECT_EQ(played, frames) << blackSeconds << " s black, " << fadeSeconds << " s fade";
        EXPECT_GT(madeAhead, before);
        EXPECT_TRUE(vortanel::test::eventually([&] {
            director().step();
            draw();
            return std::ranges::all_of(pictures, [&](const Picture* each) { return textures.holds(*each); });
        }));
        // No more than before the switch, so the scene found all its textures ready.
        EXPECT_EQ(Textures::made(), madeAhead) << "by the scene switched to";
    }

    director().runScene(blank);
    // The switch is due after 30 frames but another scene begins after 10. The 60 played from
    // there would bring it if it were still pending. `made` counts scenes here, not textures.
    director().replaceScene(next, 0.5f);
    playFrames(10);
    director().runScene(blank);
    const int made = nextMade;
    playFrames(60);
    EXPECT_EQ(nextMade, made);
}

// Of the scene to come, what costs more than a frame to make is made in the first frame of the scene that
// asks, and the rest in the black before the switch.
TEST_F(DrawingTest, TheNextScenesDearestTexturesAreMadeInTheFirstFrameAndTheRestInTheBlack) {
    // The area decides, not the longer side: 1024 by 1024 is just cheap enough and one column more
    // is too dear, while 640 by 1216 is cheap although it is taller than 1024.
    for (const auto& [width, height, isDear] :
         {std::tuple{1024, 1024, false}, {1025, 1024, true}, {640, 1216, false}, {1880, 1344, true}})
        EXPECT_EQ(Textures::costsMoreThanAFrame({static_cast<float>(width), static_cast<float>(height)}),
                  isDear)
            << width << " by " << height;

    // 1100 squared is 1,210,000 pixels, above the 1,048,576 of 1024 by 1024; 1000 squared is below
    // it.
    addPicture("dear.png", {"w"}, 1100);
    addPicture("cheap.png", {"w"}, 1000);
    const std::vector<const Picture*> pictures{&assets().picture("dear.png"), &assets().picture("cheap.png")};
    const SceneKind next{[] { return Scene::create(Layer::create()); }, [&] { return pictures; }};
    Textures& textures = renderer.textures();
    director().runScene([&] {
        director().makeDearRoomFirst(next);
        return Scene::create(Layer::create());
    });
    draw();
    // One texture of the dear picture's exact size, so the cheap one was left for later.
    EXPECT_EQ(textures.pooledSingles(), 1);
    EXPECT_EQ(textures.pooledSingleBytes(), std::ptrdiff_t{1100} * 1100 * 4);
    director().replaceScene(next, 1);
    // The wait only draws and takes no step, so the switch does not come and both textures stay in
    // the pool to be counted.
    EXPECT_TRUE(vortanel::test::eventually([&] { return draw(), textures.roomAheadLeft() == 0; }));
    EXPECT_EQ(textures.pooledSingles(), 2);
}

// Every texture is let go of once it is no longer of use: what the pools age out, and all that is left with
// the textures themselves.
TEST_F(DrawingTest, TexturesAreLetGoOfAsThePoolsAgeThemOutAndAllWithTheirOwner) {
    for (int side = 200; side <= 240;
         side += 20) // A size of its own for each scene, so that each ages apart.
        addPicture("large" + std::to_string(side) + ".png", {"rgbwr", "gbwrg", "bwrgb", "wrgbw", "rgbwr"},
                   side);
    addPicture("huge.png", {"w"}, 1100);
    addPicture("small.png", {"g"});
    // Asks the driver which names are textures, so one that was forgotten without being deleted
    // still shows. Names below 4096 are looked at.
    const auto live = [] {
        std::set<unsigned> textures;
        for (unsigned texture = 1; texture < 4096; ++texture)
            if (glIsTexture(texture))
                textures.insert(texture);
        return textures;
    };
    const std::set<unsigned> before = live();
    // Leaves out the textures that were there before, the renderer's among them. Both sets are
    // sorted, as set_difference needs.
    const auto made = [&] {
        std::vector<unsigned> since;
        std::ranges::set_difference(live(), before, std::back_inserter(since));
        return since;
    };
    {
        // An owner of its own, so that its end can be seen apart from the renderer's textures,
        // which live on.
        Textures textures;
        const auto nothing = [] { return static_cast<const Picture*>(nullptr); };
        for (int side = 200; side <= 240; side += 20) {
            const std::vector<const Picture*> pictures{&assets().picture("huge.png"),
                                                       &assets().picture("small.png")};
            textures.releaseAll();
            textures.makeRoomFor(pictures);
            for (const Picture* picture : pictures)
                textures.place(*picture);
            // Made for a scene that never comes.
            textures.makeRoomAhead({&assets().picture("large" + std::to_string(side) + ".png")});
            textures.prepare(nothing, true);
        }
        EXPECT_GE(made().size(), 5);
        // No picture is placed between these, so each counts as a scene that leaves the pools
        // unused.
        for (int scene = 0; scene < 3; ++scene)
            textures.releaseAll();
        EXPECT_EQ(made().size(), 1) << "but the page that the white disc is on";
    }
    EXPECT_THAT(made(), testing::IsEmpty());
}

// A scene's lists can name a picture twice; it still takes one texture.
TEST_F(DrawingTest, APictureAskedForTwiceAheadHasOneTextureMade) {
    addLargePicture("large.png");
    const Picture& large = assets().picture("large.png");
    director().runScene([] { return Scene::create(Layer::create()); });
    draw();
    director().makeRoomAhead({&large, &large});
    EXPECT_TRUE(vortanel::test::eventually([&] { return draw(), renderer.textures().roomAheadLeft() == 0; }));
    EXPECT_EQ(renderer.textures().pooledSingles(), 1);
}

TEST_F(DrawingTest, ADamagedPreloadedPictureIsReportedOnceAndDrawsNothing) {
    addFile("torn.png", addPicture("whole.png", {"rg"}).substr(0, 50));
    assets().preload("torn.png");
    // No sprite uses the picture yet, so the report comes from the preload alone. The sprite added
    // afterwards must not bring a second one.
    ASSERT_TRUE(vortanel::test::eventually([this] { return draw(), !missing.empty(); }));
    stage().add(Sprite::create("torn.png"), {50, 50});
    EXPECT_EQ(look(), blank);
    EXPECT_THAT(missing, testing::ElementsAre("torn.png"));
}

TEST_F(DrawingTest, ACaptureSavesTheNextFrameAndTellsOfAFailure) {
    std::vector<std::optional<Image>> saved;
    // Both captures are asked for before the same frame. The second names a folder that does not
    // exist, so its file cannot be written.
    for (const char* name : {"shot.png", "no/such/folder.png"})
        director().captureScreen(name, [&](bool succeeded, const std::filesystem::path& file) {
            saved.push_back(Image::fromPng(vortanel::test::readFile(file)));
            EXPECT_EQ(succeeded, saved.back().has_value());
        });
    stage().add(ColorLayer::create(red, {30, 10}));
    const Image screen = draw();
    // The first draw takes the pixels, and by the end of this one both files have been handed
    // over.
    draw();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_TRUE(saved[0].value().pixels == screen.pixels);
    EXPECT_FALSE(saved[1]);
}

// As a host that plays in real time sees it: the frame only reads the pixels, and the file is handed over in
// a later frame, whole, unless its scene has ended by then.
TEST_F(DrawingTest, ACaptureIsWrittenInTheBackgroundAndHandedOverWhole) {
    director().setWaitsForCaptures(false);
    std::vector<std::pair<std::string, std::optional<Image>>> handedOver;
    const auto capture = [&](const char* name) {
        director().captureScreen(name, [&](bool succeeded, const std::filesystem::path& file) {
            handedOver.emplace_back(file.filename(), Image::fromPng(vortanel::test::readFile(file)));
            EXPECT_TRUE(succeeded);
        });
    };
    const auto captured = [] {
        std::set<std::string> names;
        // A name with .png anywhere in it counts, so a file still being written under a longer
        // name would show up too.
        for (const auto& entry : std::filesystem::directory_iterator(writablePath()))
            if (const std::string name = entry.path().filename(); name.find(".png") != std::string::npos)
                names.insert(name);
        return names;
    };
    // Each poll plays a frame, since files are handed over in frames and not from the background
    // thread.
    const auto playUntilHandedOver = [&](std::size_t count) {
        return vortanel::test::eventually([&] { return playFrames(1), handedOver.size() >= count; });
    };

    stage().add(ColorLayer::create(red, {30, 10}));
    vortanel::test::HeldBackground held;
    capture("shot.png");
    const Image screen = draw();
    draw();
    playFrames(3);
    EXPECT_TRUE(handedOver.empty());
    // While the background is held no file may appear, or the frame did the writing that was meant
    // for the background.
    EXPECT_THAT(captured(), testing::IsEmpty()) << "the frame wrote the file itself";
    held.letGo();
    ASSERT_TRUE(playUntilHandedOver(1));
    EXPECT_EQ(handedOver[0].first, "shot.png");
    EXPECT_TRUE(handedOver[0].second && handedOver[0].second->pixels == screen.pixels);
    EXPECT_THAT(captured(), testing::ElementsAre("shot.png"));

    vortanel::test::HeldBackground again;
    capture("dropped.png");
    draw();
    // The scene ends with its capture still waiting behind the held background, so that file must
    // be neither handed over nor written.
    director().runScene([] { return Scene::create(Layer::create()); });
    capture("after.png");
    draw();
    again.letGo();
    ASSERT_TRUE(playUntilHandedOver(2));
    // The wait asks for at least two; exactly two shows that the dropped one did not slip in.
    EXPECT_EQ(handedOver.size(), 2);
    EXPECT_EQ(handedOver.back().first, "after.png");
    EXPECT_THAT(captured(), testing::ElementsAre("after.png", "shot.png"));
}

// Such as the notice that a picture is being shared, which the frame shows once its pixels are read.
TEST_F(DrawingTest, WhatACaptureShowsOnceTakenStaysOutOfThePicture) {
    // Held to the end of the test, so the file has to be written without the background's help.
    vortanel::test::HeldBackground held;
    std::optional<Image> saved;
    director().captureScreen(
        "shot.png",
        [&](bool, const std::filesystem::path& file) {
            saved = Image::fromPng(vortanel::test::readFile(file));
        },
        [&] {
            EXPECT_FALSE(saved) << "told after the file";
            flood(stage(), blue);
        });
    stage().add(ColorLayer::create(red, {30, 10}));
    const Image screen = draw();
    // This second frame shows the flood that the callback added, and hands the file over.
    EXPECT_EQ(look(), "bbbbb bbbbb bbbbb bbbbb bbbbb");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->pixels == screen.pixels);
    // Comparing with the screen alone would miss blue that had got into both.
    EXPECT_EQ(saved->at(50, 50).blue, 0);
}

// The game's end hands over what was captured rather than let it go, whether the background has begun the
// file or not, and so does the drawing after the end.
TEST_F(DrawingTest, TheGamesEndFinishesItsCapturesFirst) {
    director().setWaitsForCaptures(false);
    stage().add(ColorLayer::create(red, {30, 10}));
    // Drawn before any capture. The stage does not change after it, so each captured file must
    // equal it.
    const Image screen = draw();
    std::vector<std::string> handedOver;
    const auto capture = [&](const char* name) {
        director().captureScreen(name, [&](bool succeeded, const std::filesystem::path& file) {
            const auto picture = Image::fromPng(vortanel::test::readFile(file));
            EXPECT_TRUE(succeeded && picture && picture->pixels == screen.pixels) << file;
            handedOver.emplace_back(file.filename());
        });
        draw();
    };
    // Optional so that it can end midway: two captures queue up behind it, and the third is asked
    // for once the background is free.
    std::optional<vortanel::test::HeldBackground> held(std::in_place);
    capture("held.png");
    capture("behind.png");
    held.reset();
    capture("free.png");
    director().end();
    // In the order asked for, although the background may have begun some of the files and not
    // others.
    EXPECT_THAT(handedOver, testing::ElementsAre("held.png", "behind.png", "free.png"));
    capture("after.png");
    // After the end, the frame that takes a capture hands it over itself, as no later frame is
    // drawn here.
    EXPECT_EQ(handedOver.back(), "after.png");
}

} // namespace
} // namespace engine
