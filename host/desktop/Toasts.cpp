/*
 * Shows queued messages one at a time. The front of the queue is the one on screen and stays there
 * until its band has slid out, so show() can find repeats and tell whether to start.
 */
#include "host/desktop/Toasts.h"

#include "Classes/app/Fonts.h"
#include "Classes/common/Engine.h"

namespace vortanel::desktop {

void Toasts::show(std::string text, float seconds) {
    if (std::ranges::find(queue_, text, &Toast::text) != queue_.end())
        return;
    queue_.push_back({std::move(text), seconds});
    // With more in the queue a band is already running, and its showNext gets to this one.
    if (queue_.size() == 1)
        showFirst();
}

void Toasts::showFirst() {
    constexpr float margin = 22;
    constexpr int overVideo = 1;
    const Size screen = overlay_.size();
    const auto label = Label::create(queue_.front().text, {.font = fonts::regular, .size = 24});
    label->setDimensions({screen.width - 2 * margin, 0});

    const Size box{screen.width, label->height() + 2 * margin};
    // `away` is just above the screen's top edge. A label 30 high makes a band of 74, so `shown`
    // is 74 lower.
    const Vec2 away{0, screen.height}, shown{0, screen.height - box.height};
    const auto band = overlay_.place(overlay_, ColorLayer::create({43, 24, 64}, box), away, overVideo);
    band->add(ColorLayer::create({255, 201, 60}, {box.width, 3}));
    band->add(label, box.center());
    const auto showNext = [this] {
        queue_.pop_front();
        if (!queue_.empty())
            showFirst();
    };
    band->run({act::moveTo(0.3f, shown, ease::out(3)), act::wait(queue_.front().seconds),
               act::moveTo(0.3f, away, ease::in(3)), act::call(showNext), act::removeSelf()});
}

} // namespace vortanel::desktop
