#pragma once

#include "Classes/common/Engine.h"
#include "Classes/common/Layout.h"

namespace vortanel {

/// The menu's panels, in points. All but the boost panel have this height and stand at this y on the menu's
/// back.
inline constexpr float panelHeight = 465.76f, panelY = 431.68f, boostPanelY = -0.75f * u;
inline constexpr float rowHeight = 121.6f;

namespace colors {
/// Levels and effects in the rows, and what a button will add.
inline constexpr Color plum{96, 25, 134}, lemon{255, 241, 0};
} // namespace colors

/// A panel that scrolls, and the layer that holds its content.
struct Panel {
    Ref<Layer> layer, content;

    static Panel create(Node& menuBack, Vec2 position, float height, float contentHeight);
    /// An empty row with a line under it, whose origin is at its left, half way up.
    Ref<Layer> addBand(int index, float belowTop = 0) const;
    /// Stands in for a row that is not available yet.
    Ref<Layer> addCover(int index, float belowTop = 0) const;
};

/// One thing that can be levelled up: its icon, three lines of text and a button.
struct PanelRow {
    Ref<Sprite> icon;
    Ref<Label> level, title, effect, price, gain;
    Ref<Button> button, tenButton;

    /// The texts stand only until the first reload.
    struct Look {
        std::string icon, title;
        bool hasTenButton = false;
        std::string level, effect, price = "999.99AA", gain = "+999.99kk DMG";
        float iconScale = 1;
        float effectSize = 15;
        /// Of the level's line above the middle, and of the price from the button's centre, in layout units.
        float levelRise = 1.5f;
        Vec2 priceOffset{-0.5f, 1.2f};
    };

    static PanelRow create(Node& band, const Look& look);
    /// Lights or greys the gold button, and shows or hides the ten-levels button.
    void showAffordable(bool affordable, bool offersTen = true) const;
    /// A sparkle inside the icon.
    void sparkle(float scale = 1) const;
};

/// Where a row's button stands.
inline constexpr Vec2 rowButtonPosition{designSize.width - 88 - u, 0};

/// The grey rule that all lists use.
void addLine(Node& parent, Vec2 from, Vec2 to);
/// An icon at a row's left edge.
Ref<Sprite> addRowIcon(Node& row, std::string_view picture, float scale = 1);
/// Puts a row at its place in the list, or far below where it cannot be seen or touched.
void placeRow(Node& row, float y, bool shown);

} // namespace vortanel
