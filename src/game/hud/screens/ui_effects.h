#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "presentation/theme/theme.h"

// The small motions that make the park's screens lively. They all play in real time.

namespace Vantoly {

/// These are hidden at first, and play once whenever they become active.
Ref<SceneObject> AddFlash(const Theme::Node& parent, float radius, float opacity = 0.6f);
Ref<SceneObject> AddRisingIcon(const Theme::Node& parent, const std::string& icon, float size);
Ref<SceneObject> AddSparkles(const Theme::Node& parent, float reach);

/// These give the node an animator of its own.
void Pulse(const Theme::Node& node, float scale);
void Spin(const Theme::Node& node, float secondsPerTurn);
void PopWhenShown(const Theme::Node& node);

/// An animator on `holder` whose triggers "Show" and "Hide" pop the dialog, a child of it, in and out.
Animator& AddDialogAnimator(const Theme::Node& holder, const Theme::Dialog& dialog);

/// A sky that fills its parent, with a few clouds on it. Answers the layer of the clouds.
Theme::Element<> AddSky(const Theme::Node& parent);

}  // namespace Vantoly
