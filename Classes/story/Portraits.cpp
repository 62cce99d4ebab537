/*
 * Keeps a portrait and a name plate for each side of the screen and slides them in and out for the
 * balloon scene. addPortraits has to come first, as it creates what the other methods dereference.
 * The left side belongs to the hero throughout, while onSpeakerChange can give the right one
 * another face and name. An entrance lasts 0.45 seconds in all, inside the half second that
 * armNextStep allows for it.
 */
#include "Classes/app/Fonts.h"
#include "Classes/common/Effect.h"
#include "Classes/story/EpisodeScene.h"
#include "Classes/story/scripts/Cast.h"

namespace vortanel {
namespace {

/// How far from the screen's left edge a portrait and its name plate stand.
struct Place {
    float portrait, plate;
};

constexpr float rightEdge = designSize.width, plateY = 12 * u;
// Gone means wholly outside: a plate 12 units long that starts at -20 ends at -8. Its name and
// shade are children of the plate and leave with it.
constexpr Place leftShown{0, 0}, leftGone{-15 * u, -20 * u};
constexpr Place rightShown{rightEdge - 10 * u, rightEdge - 13 * u},
    rightGone{rightEdge + 15 * u, rightEdge + 10 * u};

Ref<Layer> addSlot(Node& scene, const Ref<Sprite>& portrait, float x) {
    auto slot = scene.add(Layer::create(portrait->size()), {x, 0}, 10);
    slot->add(portrait, portrait->size().center(), 2);
    return slot;
}

Ref<DrawNode> addPlate(Node& scene, float length, float x) {
    auto plate = scene.add(DrawNode::create(), {x, plateY}, 9);
    plate->drawSegment({}, {length, 0}, 0.01f * u, engine::white);
    return plate;
}

/// The name stands at the plate's inner end, on a shade that keeps it readable over a pale floor.
Ref<Label> addName(Node& plate, const Speaker& speaker, float x) {
    // The inner end is the one towards the middle of the screen. A left name is anchored by its
    // right edge and a right name by its left, so a longer one grows outwards along the plate.
    const bool left = speaker.side == Side::Left;
    const Vec2 innerEnd = left ? anchor::right : anchor::left, at{x, 0.5f * u};
    showPicture(plate, "epsode_nameShade.png",
                {.at = at + units(left ? 0.4f : -0.4f, 0.1f), .z = -1, .anchor = innerEnd, .flipped = left});
    return plate.add(
        Label::create(Localize::localize(speaker.name), {fonts::path(), 0.7f * u, engine::white, innerEnd}),
        at);
}

/// The plate trails a moment behind the portrait.
void slide(Node& slot, Node& plate, Place to, float seconds, engine::Ease ease) {
    slot.run({act::moveTo(seconds, {to.portrait, 0}, ease)});
    plate.run({act::wait(0.05f), act::moveTo(seconds, {to.plate, plateY}, ease)});
}

} // namespace

void EpisodeScene::addPortraits() {
    // A unit shorter from the last numbered episode on, the three finals included.
    const float length = (episodeNo < finalEpisodeNo - 1 ? 12.f : 11.f) * u;
    leftCharaLayer = addSlot(*this, Sprite::create(cast::hero.portrait), leftGone.portrait);
    leftNamePlate = addPlate(*this, length, leftGone.plate);
    leftNameLabel = addName(*leftNamePlate, cast::hero, length);

    // Whoever speaks first on the right is the one the right side is built with, so the first
    // entrance there needs no onSpeakerChange.
    const auto firstAnswer = std::ranges::find_if(script_->scene, [](const StoryStep& step) {
        return step.speaker && step.speaker->side == Side::Right;
    });
    // When nobody speaks on the right, that side's members stay null, so no step of such an
    // episode may move or rename it.
    if (firstAnswer == script_->scene.end())
        return;
    rightCharaImg = Sprite::create(firstAnswer->speaker->portrait);
    rightCharaLayer = addSlot(*this, rightCharaImg, rightEdge);
    rightNamePlate = addPlate(*this, 13 * u, rightGone.plate);
    rightNameLabel = addName(*rightNamePlate, *firstAnswer->speaker, 0);
}

void EpisodeScene::onLeftCharaAppear() {
    slide(*leftCharaLayer, *leftNamePlate, leftShown, 0.4f, ease::expoOut());
}

void EpisodeScene::onLeftCharaDesappear() {
    slide(*leftCharaLayer, *leftNamePlate, leftGone, 0.2f, ease::expoIn());
}

void EpisodeScene::onRightCharaAppear() {
    slide(*rightCharaLayer, *rightNamePlate, rightShown, 0.4f, ease::expoOut());
}

void EpisodeScene::onRightCharaDesappear() {
    slide(*rightCharaLayer, *rightNamePlate, rightGone, 0.2f, ease::expoIn());
}

// The departing side is out after 0.25 seconds, so half a second leaves a short pause with neither
// portrait.
void EpisodeScene::onL2RCharaAppear() {
    onLeftCharaDesappear();
    after(0.5f, [this] { onRightCharaAppear(); });
}

void EpisodeScene::onR2LCharaAppear() {
    onRightCharaDesappear();
    after(0.5f, [this] { onLeftCharaAppear(); });
}

void EpisodeScene::movePortraits(CharaMove move) {
    switch (move) {
    case CharaMove::None:
        return;
    case CharaMove::LeftOut:
        return onLeftCharaDesappear();
    case CharaMove::RightOut:
        return onRightCharaDesappear();
    case CharaMove::LeftToRight:
        return onL2RCharaAppear();
    case CharaMove::RightToLeft:
        return onR2LCharaAppear();
    }
}

// Takes everything but Left for the right, so Side::None has to be sorted out beforehand, as
// armNextStep does.
void EpisodeScene::onCharaEnter(Side side) {
    if (side == Side::Left)
        onLeftCharaAppear();
    else
        onRightCharaAppear();
}

void EpisodeScene::onSpeakerChange(const Speaker& speaker) {
    rightNameLabel->setText(Localize::localize(speaker.name));
    rightCharaImg->setPicture(speaker.portrait);
    // The slot keeps the size of the first portrait. Centring by the new picture's own size keeps
    // its lower left corner at the slot's origin: one of 300 by 400 is put at 150, 200.
    rightCharaImg->setPosition(rightCharaImg->size().center());
}

} // namespace vortanel
