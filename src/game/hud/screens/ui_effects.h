#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "presentation/theme/effects.h"

// The small motions that make the park's screens lively. They all play in real time.

namespace Vantoly {

/// These are hidden at first, and play once whenever they become active.
Ref<SceneObject> AddFlash(const Theme::Node& parent, float radius, float opacity = 0.6f);
Ref<SceneObject> AddRisingIcon(const Theme::Node& parent, const std::string& icon, float size);
Ref<SceneObject> AddSparkles(const Theme::Node& parent, float reach);

/// An animator on `holder` whose triggers "Show" and "Hide" pop the dialog, a child of it, in and out.
Animator& AddDialogAnimator(const Theme::Node& holder, const Theme::Dialog& dialog);

}  // namespace Vantoly
