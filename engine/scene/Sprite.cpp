/*
 * Shows either a still picture or a flipbook, whichever was set last. No timer drives the
 * flipbook: each draw() works out the cell from the time since play() on the node's clock.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/render/Painter.h"

namespace engine {

Size pictureSize(std::string_view picture) {
    return assets().picture(picture).size();
}

Ref<Sprite> Sprite::create(std::string_view picture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setPicture(picture);
    return sprite;
}

void Sprite::setPicture(std::string_view picture) {
    // A running flipbook gets past this check, so setting the same picture again stops it.
    if (picture_ && !flipbook_ && picture_->name() == picture)
        return;
    picture_ = &assets().picture(picture);
    flipbook_.reset();
    setSize(picture_->size());
}

void Sprite::play(const Flipbook& flipbook) {
    flipbook_ = flipbook;
    flipbookStart_ = clock().now();
    setSize(flipbook.cell);
}

void Sprite::draw(Painter& painter, const Transform& toScreen) {
    const Size box = size();
    Rect cell = Rect::of(box);
    if (flipbook_) {
        const auto shown =
            static_cast<long>(std::max(0.0, clock().now() - flipbookStart_) / flipbook_->frameSeconds);
        if (flipbook_->loops != Flipbook::forever && shown >= long{flipbook_->frames} * flipbook_->loops)
            return;
        // With 4 columns, 6 frames of 0.1 s and 0.55 s gone, shown and frame are 5: column 1,
        // second row, whose top lies rowStride cell heights down.
        const long frame = shown % flipbook_->frames, row = frame / flipbook_->columns * flipbook_->rowStride;
        const Vec2 corner{static_cast<float>(frame % flipbook_->columns) * box.width,
                          static_cast<float>(row) * box.height};
        cell = {corner, corner + cell.max};
    }
    // Picture rows count downwards and node coordinates upwards, so y is mirrored and shifted by
    // the box height; a flipped x likewise by the width.
    const Transform cellToNode{{flippedX_ ? -1.f : 1.f, 0}, {0, -1}, {flippedX_ ? box.width : 0, box.height}};
    painter.picture(flipbook_ ? *flipbook_->sheet : *picture_, cell, toScreen * cellToNode,
                    {color(), opacity(), additive_});
}

} // namespace engine
