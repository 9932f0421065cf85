#pragma once

#include "engine/animation/animator.h"
#include "presentation/theme/theme.h"

// Decoration that any screen may use. Motions play in real time, and give their node an animator of its own.

namespace Tarnic::Theme {

/// An empty clip that plays whenever the node becomes active.
AnimatorState& AddClip(const Node& node, float seconds);
void Pulse(const Node& node, float scale);
void Spin(const Node& node, float secondsPerTurn);
void PopWhenShown(const Node& node);

/// A sky that fills its parent, with a few clouds on it. Answers the layer of the clouds.
Element<> AddSky(const Node& parent);
/// Green hills across the lower part of its parent. Answers a point just below the crest of the nearest.
Element<> AddMeadow(const Node& parent);

}  // namespace Tarnic::Theme
