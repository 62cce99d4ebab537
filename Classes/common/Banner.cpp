#include "Classes/common/Banner.h"

#include "Classes/app/Fonts.h"
#include "Classes/common/Layers.h"
#include "Classes/common/Layout.h"

namespace vortanel {
namespace {

constexpr Vec2 middle{designSize.width / 2, designSize.height * 2 / 3};

/// `heading` is 1 for a line that crosses to the right and -1 for one that crosses to the left; the rises
/// are its heights above the band's middle, in layout units.
void slideAcross(Node& stage, const Ref<Label>& line, float heading, float entryRise, float rise,
                 float exitRise) {
    stage.add(line, middle + units(-32 * heading, entryRise), layer::banner)
        ->run({act::moveTo(0.2f, middle + units(0, rise), ease::out(5)),
               act::moveTo(2.5f, middle + units(0.25f * heading, rise)),
               act::moveTo(0.2f, middle + units(32 * heading, exitRise)), act::removeSelf()});
}

} // namespace

void showBanner(Node& stage, const Banner& banner) {
    const auto band = stage.add(Sprite::create("enshutsu_line.png"), middle, banner.bandZ);
    band->setScale({0.1f, 1});
    band->run({act::scaleTo(0.3f, {1.2f, 1}, ease::expoIn()), act::wait(2.5f), act::fadeTo(0.3f, 0),
               act::removeSelf()});

    slideAcross(stage, Label::create(banner.title, {fonts::banner}), 1, 1.1f, 1.1f, banner.titleExitRise);
    const auto subtitle = Label::create(banner.subtitle, {fonts::bannerItalic});
    subtitle->setScale(banner.subtitleScale);
    slideAcross(stage, subtitle, -1, -0.8f, -1.3f, -1.3f);
}

} // namespace vortanel
