#pragma once

#include "Classes/game/GameScene.h"

namespace vortanel::bot {

using Tab = GameScene::SceneState;

/// A button of the menu that is worth pressing now, and the tab that it is on.
struct Errand {
    Tab tab;
    const Node* button;
};

inline constexpr int tapsASecond = 12;

/// The best use of the gold, provided that it pays for it `times` over.
std::optional<Errand> spendGold(const GameScene& scene, double times);
/// The boost level that adds the most for its DIA, if that can be afforded.
std::optional<Errand> spendDia(const GameScene& scene);

} // namespace vortanel::bot
