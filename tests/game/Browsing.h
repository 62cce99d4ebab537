#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/ScrollView.h"
#include "tests/game/Playing.h"

#include <gmock/gmock.h>

namespace vortanel {

/// A player who finds the way through menus and windows by touch alone.
class Browsing : public Playing {
public:
    using Playing::Playing;
    using Tab = GameScene::SceneState;

    ~Browsing() { EXPECT_THAT(missing(), testing::IsEmpty()); }

    void setGold(double amount) { set(keys::goldStr, fmt::format("{:f}", amount)); }

    static Vec2 centerOf(const Node& node) { return node.toScreen()(node.size().center()); }

    /// Taps, and lets whatever that starts come to rest.
    void choose(std::string_view name) {
        tap(name);
        wait(0.6);
    }

    void openTab(Tab tab) {
        if (main().MEState == GameScene::MenuState::Closed)
            choose("cm_menuBtn.png");
        tap(centerOf(*main().tabs[static_cast<int>(tab) - 1].image));
        wait(0.6);
    }

    /// Starts the game, opens a tab and forgets the events on the way.
    GameScene& startAt(Tab tab) {
        start();
        openTab(tab);
        takeEvents();
        return main();
    }

    /// Drags its list until the node is well in view, and returns where it then is.
    Vec2 reach(const Node& node) {
        const Node* list = &node;
        while (!dynamic_cast<const engine::ScrollView*>(list))
            list = list->parent();
        const Vec2 middle = centerOf(*list);
        for (int drags = 0; drags < 20 && std::abs(centerOf(node).y - middle.y) > 180; ++drags)
            drag(middle, middle + Vec2{0, centerOf(node).y < middle.y ? 200.f : -200.f});
        wait(0.5);
        return centerOf(node);
    }

    /// Taps a button of a list.
    void press(const Ref<Button>& button) { tap(reach(*button)); }

    /// Whether a tap on the battlefield gets through to the hero.
    bool canFight() {
        waitForGate();
        const int taps = get(keys::tapTimes);
        tapField();
        return get(keys::tapTimes) > taps;
    }

    /// The events of one kind since they were last taken.
    std::vector<TimedEvent> take(engine::EventKind kind) {
        auto events = takeEvents();
        std::erase_if(events, [=](const TimedEvent& event) { return event.kind != kind; });
        return events;
    }

    static constexpr std::string_view close = "setting_closeBtn.png",
                                      longButton = "prestage_alertBtnLong.png";
};

inline std::string_view pictureOf(const Ref<Sprite>& sprite) {
    return sprite->picture().name();
}

} // namespace vortanel
