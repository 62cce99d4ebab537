#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture revealed clockwise from twelve o'clock.
class Gauge : public Sprite {
public:
    static Ref<Gauge> create(std::string_view picture);

    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }

protected:
    void draw(Painter& painter, const Transform& toScreen) override;

private:
    float percent_ = 0;
};

} // namespace engine
