/*
 * Moves an image's fill amount at once or by a tween; two variants also write a percentage or a
 * message to a label.
 */
#include "presentation/widgets/progress_bar_view.h"

#include <cmath>

#include "engine/animation/ui_tweens.h"
#include "engine/data/numbers.h"

namespace Tarnic::UI {

void ProgressBarView::SetProgress(float progress, float durationSeconds) {
  // Otherwise a running glide would go on overwriting the new fill.
  StopAnimation();
  if (durationSeconds <= 0) return _fillImage->SetFillAmount(progress);
  _fillTween = Tweens::Fill(*_fillImage, progress, durationSeconds);
}

void PercentProgressBarView::SetProgress(float progress, float durationSeconds) {
  ProgressBarView::SetProgress(progress, durationSeconds);
  // Under the default rounding mode halves go to the even number: 0.125 gives 12.5 and shows
  // "12%".
  _label->SetText(std::to_string(SaturatingCast<int>(std::nearbyint(progress * 100))) + "%");
}

void TextualProgressBarView::SetProgress(float progress, const std::string& message, float durationSeconds) {
  SetProgress(progress, durationSeconds);
  SetText(message);
}

}  // namespace Tarnic::UI
