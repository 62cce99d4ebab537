#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string_view>

namespace engine {

class Picture;

/// Equal cells of a sheet, shown in turn, row by row from the top left.
struct Flipbook {
    static constexpr int forever = 0;

    const Picture* sheet = nullptr;
    Size cell;
    int columns = 1;
    int frames = 1;
    float frameSeconds = 1;
    int loops = 1;
    /// How many cell heights lie between the tops of two rows.
    int rowStride = 1;
};

/// A picture, placed by its anchor.
class Sprite : public Node {
public:
    static Ref<Sprite> create(std::string_view picture);

    /// Also takes on the picture's size.
    void setPicture(std::string_view picture);
    const Picture& picture() const { return *picture_; }
    /// Adds its light to what lies behind it instead of covering it.
    void setAdditive(bool additive = true) { additive_ = additive; }
    void setFlippedX(bool flipped = true) { flippedX_ = flipped; }
    /// Takes on the size of a cell. When the loops are over the sprite shows nothing.
    void play(const Flipbook& flipbook);

protected:
    void draw(Painter& painter, const Transform& toScreen) override;

private:
    const Picture* picture_ = nullptr;
    std::optional<Flipbook> flipbook_;
    double flipbookStart_ = 0;
    bool additive_ = false, flippedX_ = false;
};

/// The size of a picture, in points.
Size pictureSize(std::string_view picture);

} // namespace engine
