/*
 * Gathers the engine's headers and brings its common names into this namespace, so that a file
 * including it can write Node or act::fadeTo without a prefix. Names left out of the lists, such
 * as engine::Actions and engine::black, still need theirs.
 */
#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/storage/Store.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

// The engine's everyday vocabulary, which the scenes use unqualified.
namespace vortanel {

namespace act = engine::act;
namespace anchor = engine::anchor;
namespace ease = engine::ease;

using engine::Align, engine::Color, engine::Size, engine::TextStyle, engine::TouchPhase, engine::Vec2;
using engine::AnimationPlayer, engine::Button, engine::ColorLayer, engine::DrawNode, engine::Label;
using engine::audio, engine::director, engine::roll, engine::store;
using engine::Layer, engine::Menu, engine::Node, engine::ParticleSystem, engine::Ref, engine::Sprite;

// The caller gets nothing back by which to follow or stop the sound.
inline void playSound(std::string_view file) {
    audio().playEffect(file);
}

} // namespace vortanel
