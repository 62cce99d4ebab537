/*
 * Collects GameScene's numbered operations into constant arrays of member pointers, so that code
 * can pick one by index instead of by name. The names count from 01 and the arrays from 0, so
 * index 4 holds number 05.
 */
#pragma once

#include "Classes/game/GameScene.h"

namespace vortanel {

// The macro below fills these by position, so the order of the fields must match it.
struct MemberEntries {
    void (GameScene::*attack)(float);
    void (GameScene::*levelUp)();
    void (GameScene::*stream)(float);
    void (GameScene::*pressed)(TouchPhase);
    void (GameScene::*tenPressed)(TouchPhase);
};

// The scene's numbered operations, by index.
// clang-format off
#define VORTANEL_SLOT(n) &GameScene::onMons##n##_2Set
// GameScene inherits these operations, so the deduced element type points to members of the base
// that declares them.
inline constexpr std::array slotEntries{
    VORTANEL_SLOT(01), VORTANEL_SLOT(02), VORTANEL_SLOT(03), VORTANEL_SLOT(04),
    VORTANEL_SLOT(05), VORTANEL_SLOT(06), VORTANEL_SLOT(07), VORTANEL_SLOT(08),
    VORTANEL_SLOT(09), VORTANEL_SLOT(10), VORTANEL_SLOT(11), VORTANEL_SLOT(12)};
#undef VORTANEL_SLOT

#define VORTANEL_MEMBER(n) MemberEntries{&GameScene::onParty##n##Atk, &GameScene::onParty##n##LvUp, \
    &GameScene::onParty##n##LvUpStream, &GameScene::onParty##n##BtnPressed, &GameScene::onParty##n##_10BtnPressed}
// The fifteenth member has just an attack: its other four pointers are null and must not be called
// through.
inline constexpr std::array memberEntries{
    VORTANEL_MEMBER(01), VORTANEL_MEMBER(02), VORTANEL_MEMBER(03), VORTANEL_MEMBER(04),
    VORTANEL_MEMBER(05), VORTANEL_MEMBER(06), VORTANEL_MEMBER(07), VORTANEL_MEMBER(08),
    VORTANEL_MEMBER(09), VORTANEL_MEMBER(10), VORTANEL_MEMBER(11), VORTANEL_MEMBER(12),
    VORTANEL_MEMBER(13), VORTANEL_MEMBER(14), MemberEntries{&GameScene::onParty15Atk}};
#undef VORTANEL_MEMBER

inline constexpr std::array boostEntries{
    &GameScene::onBoost01LvUp, &GameScene::onBoost02LvUp, &GameScene::onBoost03LvUp,
    &GameScene::onBoost04LvUp, &GameScene::onBoost05LvUp, &GameScene::onBoost06LvUp,
    &GameScene::onBoost07LvUp, &GameScene::onBoost08LvUp, &GameScene::onBoost09LvUp,
    &GameScene::onBoost10LvUp, &GameScene::onBoost11LvUp, &GameScene::onBoost12LvUp,
    &GameScene::onBoost13LvUp};
// clang-format on

} // namespace vortanel
