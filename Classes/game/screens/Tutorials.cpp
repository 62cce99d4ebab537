/*
 * Decides which tutorial is due, shows it once and remembers that in the store. Each step first
 * puts its text into alertText and then calls its opener, which reads it from there. Just one
 * window is up at a time: a step that comes due meanwhile only sets a flag, and the OK button's
 * handler, showHeldTutorial, takes it up. Apart from the tap window, openTutorial builds the
 * windows from a Tutorial: dimming with a hole in it, a moving finger, and the text.
 */
#include "Classes/common/Effect.h"
#include "Classes/common/Layers.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/screens/TutorialTexts.h"
#include "engine/scene/ClippingNode.h"

#include <utility>

namespace vortanel {

/// An explanation with a spotlight and a finger that points into it. Positions are on the screen.
struct Tutorial {
    Vec2 spotlight;
    std::string_view finger;
    // The travel is an offset from the start, not an end point; the finger goes out by it and back
    // again.
    Vec2 fingerStart, fingerTravel;
    std::string_view window = "alert_tutorialWinS.png";
    float textY = 11.5f * u;
};

namespace {

constexpr int dimOpacity = 204;

// The frame starts one design width to the right and slides in at its final height, so only x
// changes. `closed` is run by the OK button, which is how held tutorials get their turn.
Ref<ModalWindow> slideWindowIn(Node& scene, std::string_view picture, int dim, std::function<void()> closed,
                               float rise = 0) {
    auto window = ModalWindow::open(
        scene, {.picture = picture, .z = layer::tutorial, .dimOpacity = dim, .popSeconds = 0});
    window->frame().setPosition({designSize.width, rise});
    window->frame().run({act::moveTo(0.4f, {0, rise}, ease::backOut())});
    window->addButton(buttons::ok, window->centered(3 * u), sounds::cancel, std::move(closed));
    return window;
}

/// How far the window must leave the middle of a low screen so as not to hide the finger.
float riseClearOfFinger(const Tutorial& tutorial) {
    // The two heights halved give the distance at which finger and window just touch. With a gap
    // of 250 on a screen 800 high, the menu's finger at 190 lies 210 below the middle, so the
    // window rises by -210 + 20 + 250 = 60. At a height of 960 the sum is -20, and the window
    // stays where it is. A finger above the middle pushes the window down instead, measured from
    // its start, the lowest point of an upward travel.
    const float finger = tutorial.fingerStart.y - director().winSize().height / 2;
    const float gap =
        (engine::pictureSize(tutorial.finger).height + engine::pictureSize(tutorial.window).height) / 2;
    return finger < 0 ? std::max(finger + tutorial.fingerTravel.y + gap, 0.f) : std::min(finger - gap, 0.f);
}

Tutorial aboutSkill(Vec2 button, float fingerX) {
    return {button, "tutorial_yubi_yoko.png", {fingerX, 160}, {20, 0}};
}

} // namespace

void GameScene::onFirstBootTutorial() {
    alertText = Localize::localize(tutorialText::tap);
    onTutorial_tap();
}

void GameScene::onGoldTutorial() {
    if (store().get(keys::tutorialGold) != 0)
        return;
    // The key is still 0 when the step is held, so the later call from showHeldTutorial passes the
    // check above.
    if (isTutorialOnScreen()) {
        goldTutorialHeld = true;
        return;
    }
    alertText = Localize::localize(tutorialText::gold);
    onTutorial_gold();
    store().set(keys::tutorialGold, 1);
}

// One after each of the first four waves; a skill comes fully charged with its own. A wave cleared while a
// tutorial is still being read holds the next one until that window is closed, so that they never pile up.
void GameScene::showNextTutorial() {
    // This is a flag and not a count: several calls during one window lead to one held step.
    if (isTutorialOnScreen()) {
        nextTutorialHeld = true;
        return;
    }
    const auto teach = [this](const keys::IntKey& key, const LocalizedText& text, Step open) {
        alertText = Localize::localize(text);
        (this->*open)();
        store().set(key, 1);
    };
    // Returns whether it showed its step, so that the chain below stops at the first one that is
    // due. A step is due when the one before it has been shown and it has not.
    const auto teachSkill = [&](const keys::IntKey& previous, const keys::IntKey& key,
                                const LocalizedText& text, Step open, const keys::IntKey& meter) {
        if (store().get(previous) != 1 || store().get(key) != 0)
            return false;
        teach(key, text, open);
        store().set(meter, meter.max);
        closeMenuIfOpen();
        return true;
    };
    // With the menu and lightning keys at 1 and the SWAT key at 0, the lightning call returns
    // false for its own key and the SWAT call opens. Once all four keys are 1, nothing happens.
    // The teaching order is skill A, C, B, which are button positions 0, 2 and 1.
    if (store().get(keys::tutorialMenu) == 0) {
        menuBack->setOpacity(255);
        menuBtn->setOpacity(255);
        teach(keys::tutorialMenu, tutorialText::menu, &GameScene::onTutorial_menu);
    } else if (!teachSkill(keys::tutorialMenu, keys::tutorialLight, tutorialText::lightning,
                           &GameScene::onTutorial_light, keys::skillATime) &&
               !teachSkill(keys::tutorialLight, keys::tutorialSwat, tutorialText::swat,
                           &GameScene::onTutorial_swat, keys::skillCTime)) {
        teachSkill(keys::tutorialSwat, keys::tutorialFever, tutorialText::fever, &GameScene::onTutorial_fever,
                   keys::skillBTime);
    }
}

bool GameScene::isTutorialOnScreen() const {
    // The pointer is kept after a window closes, so being set is not enough.
    return tutorialLayer && !tutorialLayer->isRemoved();
}

// The steps keep their order: the waves' next one before the gold's.
void GameScene::showHeldTutorial() {
    // Each flag is cleared before its step is called, because the step may set it again. If the
    // wave's step opens a window here, the gold step finds it on screen and is held until that one
    // closes too. This needs the closed window to count as removed by the time its handler runs.
    if (std::exchange(nextTutorialHeld, false))
        showNextTutorial();
    if (std::exchange(goldTutorialHeld, false))
        onGoldTutorial();
}

void GameScene::onTutorial_tap() {
    tutorialLayer =
        slideWindowIn(*this, "cm_alertWindow_s.png", dimOpacity, call(&GameScene::showHeldTutorial));
    tutorialLayer->addMessage(alertText, 8.75f * u);
    showEffect(*tutorialLayer, {"tutorial_yubi_tap.png", 2, 1, 0.3f, engine::Flipbook::forever},
               {.at = {-20, 300}});
}

void GameScene::onTutorial_menu() {
    openTutorial({{42, 30}, "tutorial_yubi_sita.png", {48, 190}, {0, 20}});
}

void GameScene::onTutorial_light() {
    openTutorial(aboutSkill(skillPosition(0, 8), 74));
}

void GameScene::onTutorial_swat() {
    openTutorial(aboutSkill(skillPosition(2, 8), 292));
}

void GameScene::onTutorial_fever() {
    Tutorial tutorial = aboutSkill(skillPosition(1, 8), 190);
    tutorial.window = "alert_tutorialWinL.png";
    tutorial.textY = 12.5f * u;
    openTutorial(tutorial);
}

void GameScene::onTutorial_gold() {
    // Measured from the top of the screen, unlike the other steps, so it follows the gold display
    // on screens of different heights.
    openTutorial({{68, winHeight - 130}, "tutorial_yubi_tate.png", {76, winHeight - 270}, {0, 20}});
}

void GameScene::openTutorial(const Tutorial& tutorial) {
    // The window's own dimming is 0, because the layer below does the dimming and leaves the
    // spotlight free.
    tutorialLayer = slideWindowIn(*this, tutorial.window, 0, call(&GameScene::showHeldTutorial),
                                  riseClearOfFinger(tutorial));
    const Vec2 origin = tutorialLayer->position();
    // The mask sits at the spotlight and the dimming shows outside it. The dark layer is a child
    // of the mask's node, so it moves with the spotlight; reaching one screen width left, two
    // right and two heights up and down, it covers the screen for a spotlight anywhere on it.
    tutorialLayer
        ->add(engine::ClippingNode::create(Sprite::create("tutorialMask.png"),
                                           engine::ClippingNode::Shows::Outside),
              tutorial.spotlight - origin)
        ->add(ColorLayer::create(engine::black, {3 * winWidth, 4 * winHeight}, dimOpacity),
              {-winWidth, -2 * winHeight});

    const Vec2 start = tutorial.fingerStart - origin;
    tutorialLayer->add(Sprite::create(tutorial.finger), start, 3)
        ->loop({act::moveTo(0.3f, start + tutorial.fingerTravel, ease::expoOut()),
                act::moveTo(0.3f, start, ease::expoIn())});

    Sprite& frame = tutorialLayer->frame();
    // One above the finger's 3, so the window covers the finger where they meet.
    frame.setZ(4);
    const auto text =
        Label::create(alertText, {.font = fontPath, .size = 23, .color = engine::black, .lineHeight = 35});
    // In a frame 500 wide, a text 430 wide keeps its own breaks, while one of 440 or more is
    // wrapped at 425.
    if (text->width() >= 0.88f * frame.width())
        text->wrapAt(0.85f * frame.width());
    frame.add(text, tutorialLayer->centered(tutorial.textY));
}

} // namespace vortanel
