#pragma once

#include "engine/action/Scheduler.h"

/// The main scene's timers and actions that get cancelled or replaced.
namespace vortanel::tag {

enum : engine::Tag {
    /// Every step that a wave or a boss has armed. Leaving the fight cancels them all.
    fight = 1,
    bossTimer,
    skillCharge,
    feverCountdown,
    braveReturn,
    heldButton,
    menuSlide,
    stageSlide,
    videoCheck,
    firstAttack = 200,
};

constexpr engine::Tag attackOf(int member) {
    return firstAttack + member;
}

} // namespace vortanel::tag
