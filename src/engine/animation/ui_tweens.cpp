/*
 * Builds each UI tween with To from a component's getter and setter, then switches it to the
 * unscaled clock.
 */
#include "engine/animation/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/visuals/ui_image.h"

namespace Engine::Tweens {

Tween Fade(CanvasGroup& target, float alpha, float seconds) {
  return To(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds).UseRealTime();
}

Tween Fade(Graphic& target, float alpha, float seconds) {
  // To needs something that returns the animated value itself, so this picks the alpha out of the
  // colour.
  const auto alphaOf = [](const Graphic& graphic) { return graphic.GetColor().a; };
  return To(target, alphaOf, &Graphic::SetAlpha, alpha, seconds).UseRealTime();
}

Tween Fill(UiImage& target, float amount, float seconds) {
  return To(target, &UiImage::FillAmount, &UiImage::SetFillAmount, amount, seconds).UseRealTime();
}

}  // namespace Engine::Tweens
