#pragma once

#include "engine/animation/tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class UiImage;

/// Tweens of UI components. They play in real time, so that the UI works while the game is frozen.
namespace Tweens {

Tween Fade(CanvasGroup& target, float alpha, float seconds);
Tween Fade(Graphic& target, float alpha, float seconds);
Tween Fill(UiImage& target, float amount, float seconds);

}  // namespace Tweens
}  // namespace Engine
