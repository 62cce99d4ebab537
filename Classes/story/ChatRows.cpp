/*
 * Builds the rows of the phone chat. Each onEpisode method names a sender, a side and a kind of
 * content, and postRow does the rest: it adds the row below the earlier ones, draws the bubble and
 * scrolls the list to it. limeRowOffset holds the height of all rows so far, so rows must be
 * posted in reading order, after onLimeView has made the list and set the offset to 0.
 */
#include "Classes/app/Fonts.h"
#include "Classes/story/EpisodeScene.h"

namespace vortanel {
namespace {

using engine::Rect;

constexpr Color ownBubble{99, 192, 171};
constexpr float cornerRadius = 1.425f * u, textWidth = 17.5f * u, rowGap = 2.5f * u;

constexpr LocalizedText presidentName{"思朗普总统", "President Slump", "スランプ大統領"};
constexpr std::string_view presidentIcon = "line_icon_president.png";

Ref<Node> createText(const std::string& text) {
    auto label = Label::create(text, {.font = fonts::path(),
                                      .size = 1.3f * u,
                                      .color = engine::black,
                                      .align = Align::Left,
                                      .lineHeight = 32});
    label->wrapAt(textWidth);
    return label;
}

/// The part of a bubble between its rounded ends, around content that hangs from one of its top corners.
Rect innerRect(Vec2 corner, Size content, float rise, bool own) {
    // The given corner is the content's top right for one's own rows and its top left for others.
    // The height is that of the content plus the radius, whatever the rise; the rise only shifts
    // it. For one's own text, a rise of 0.8 u leaves 0.8 u above the text and 1.425 - 0.8 = 0.625
    // u below it.
    const float left = own ? corner.x - content.width : corner.x, top = corner.y + rise;
    return {{left + 0.45f * u, top - content.height - (own ? cornerRadius : 28)},
            {left + content.width - 0.45f * u, top}};
}

void addBubble(Node& row, const Rect& inner, bool own) {
    const Color color = own ? ownBubble : engine::white;
    const auto body = row.add(DrawNode::create(), {}, -1);
    // Two rectangles form a cross, one of full height and one wider by the radius on both sides
    // but shorter at top and bottom. The dots fill its four corners. All of it lies at -1, behind
    // the content.
    body->drawRect(inner, color);
    body->drawRect(
        {inner.min + Vec2{-cornerRadius, cornerRadius}, inner.max + Vec2{cornerRadius, -cornerRadius}},
        color);
    // The exact comparisons of x and y below work because they repeat the very expressions that
    // the loops take their values from.
    for (const float x : {inner.min.x, inner.max.x})
        for (const float y : {inner.min.y + cornerRadius, inner.max.y - cornerRadius}) {
            // One's own bubbles are a shade sharper at the top left.
            const bool pointed = own && x == inner.min.x && y == inner.max.y - cornerRadius;
            body->drawDot({x, y}, pointed ? 28 : cornerRadius, color);
        }
    row.add(Sprite::create(own ? "lime_huki_brave.png" : "lime_huki_pre.png"),
            {own ? inner.max.x + 1.5f * u : inner.min.x - 1.5f * u, inner.max.y - u}, -1);
}

/// Where a list scrolled to `y` is to stand for its content between `bottom` and `top` to show: where it is,
/// if the content shows whole there, clear of the view's lowest 3 u; else as near as its ends allow to where
/// the newest row stands, just above those 3 u, with the top first if not all of the content fits.
float scrollToShow(const engine::ScrollView& list, float y, float bottom, float top) {
    // `bottom` and `top` count from the container's lower edge, so adding `y` gives the place in
    // the view. In a view of 30 u over a container of 100 u, a hidden row from 60 to 66 u gives 3
    // - 60 = -57, which puts its foot at 3 u. A row from 26 to 66 u is too tall: -23 gives way to
    // 30 - 66 = -36, and its top meets the top of the view. The container must be at least as high
    // as the view, or the clamp's lower bound would exceed its upper one.
    const float height = list.height();
    if (y + bottom >= 3 * u && y + top <= height)
        return y;
    return std::min(std::clamp(3 * u - bottom, height - list.container()->height(), 0.f), height - top);
}

void addReadMark(Node& row, const Rect& inner) {
    row.add(Label::create(Localize::localize("已读", "Read", "既読"),
                          {fonts::path(), 0.7f * u, engine::white, anchor::right}),
            inner.min + Vec2{-1.8f * u, cornerRadius - 0.6f * u});
}

} // namespace

/// The phone's owner writes on the right, and everyone else on the left.
struct EpisodeScene::Correspondent {
    Side side;
    std::string_view icon;
    LocalizedText name;
};

void EpisodeScene::postRow(const Correspondent& sender, RowContent kind, const std::string& limeText) {
    playSound("se_limeSend.mp3");
    const auto& limeContainer = limeScrollView->container();
    // Rows run downwards from the container's top, while y counts upwards, hence the subtraction
    // of what is already used.
    const auto row = limeContainer->add(Layer::create({winWidth, 1.5f * u}),
                                        {0, limeContainer->height() - 3.2f * u - limeRowOffset});
    const bool own = sender.side == Side::Right, isText = kind == RowContent::Text;
    // Offsets across the row are multiplied by this, so one set of numbers serves both sides,
    // mirrored.
    const float inwards = own ? -1 : 1;

    const auto icon = Sprite::create(sender.icon);
    const Vec2 iconAt{(own ? winWidth : 0) + inwards * (icon->width() / 2 + u), 0.05f * u};
    row->add(icon, iconAt);
    row->add(Label::create(Localize::localize(sender.name),
                           {fonts::path(), 0.9f * u, engine::white, own ? anchor::right : anchor::left}),
             iconAt + units(2.6f * inwards, 1));

    // For pictures and stickers limeText is the name of the image, not words to show.
    const auto content = row->add(isText ? createText(limeText) : Sprite::create(limeText),
                                  iconAt + units(3.75f * inwards, isText ? -0.5f : -1));
    // Hanging the content from its top corner lets it grow down and towards the middle of the
    // screen, which is what innerRect expects.
    content->setAnchor(own ? anchor::topRight : anchor::topLeft);
    // Worked out for stickers too, although they get no bubble: one's own sticker takes its read
    // mark and row height from it.
    const Rect inner = innerRect(content->position(), content->size(),
                                 kind == RowContent::Picture ? 1.3f * u : 0.8f * u, own);
    if (kind != RowContent::Sticker)
        addBubble(*row, inner, own);
    if (own)
        addReadMark(*row, inner);

    const bool bare = kind == RowContent::Sticker && !own;
    const float limeRowHeight = (bare ? content->height() : inner.size().height) + rowGap;
    // Taken before the offset grows, since it is the top of this row and not of the next.
    const float rowTop = limeContainer->height() - limeRowOffset;
    limeRowOffset += limeRowHeight;
    Vec2 target = limeContainer->position();
    // While the rows fit above the lowest 3 u, the list stays put. In a view of 30 u, 25 u of rows
    // and a new one of 6 u pass the limit of 27 u, so the container moves up by 6 u. scrollToShow
    // then corrects this if the reader has scrolled elsewhere.
    if (limeRowOffset > limeScrollView->height() - 3 * u)
        target.y += limeRowHeight;
    target.y = scrollToShow(*limeScrollView, target.y, rowTop - limeRowHeight, rowTop);
    if (target != limeContainer->position()) {
        // Stopped first, so that a scroll still under way does not work against the move.
        limeScrollView->stop();
        limeContainer->run({act::moveTo(0.05f, target)});
    }
}

void EpisodeScene::onEpisodeHero(const std::string& limeText) {
    postRow({Side::Right, "line_icon_brave.png", {"勇士 :)", "BRAVE :)", "勇者"}}, RowContent::Text,
            limeText);
}

void EpisodeScene::onEpisodeGrand(const std::string& limeText) {
    postRow({Side::Left, "line_icon_granpa.png", {"伟大的原勇士", "Former Great Brave", "偉大なる元勇者"}},
            RowContent::Text, limeText);
}

void EpisodeScene::onEpisodeIsaac(const std::string& limeText) {
    postRow({Side::Left, "line_icon_isaac.png", {"艾扎克博士", "Dr.Isaacer", "アイザッカー博士"}},
            RowContent::Text, limeText);
}

void EpisodeScene::onEpisodePresident(const std::string& limeText) {
    postRow({Side::Left, presidentIcon, presidentName}, RowContent::Text, limeText);
}

// Posting from the right makes the president the phone's owner, with the green bubble and the read
// mark.
void EpisodeScene::onEpisodePresidentRight(const std::string& limeText) {
    postRow({Side::Right, presidentIcon, presidentName}, RowContent::Text, limeText);
}

void EpisodeScene::onEpisodePresident_image(const std::string& limeText) {
    postRow({Side::Left, presidentIcon, presidentName}, RowContent::Picture, limeText);
}

void EpisodeScene::onEpisodePresident_sticker(const std::string& limeText) {
    postRow({Side::Left, presidentIcon, presidentName}, RowContent::Sticker, limeText);
}

void EpisodeScene::onEpisodePresident_sticker_right(const std::string& limeText) {
    postRow({Side::Right, presidentIcon, presidentName}, RowContent::Sticker, limeText);
}

} // namespace vortanel
