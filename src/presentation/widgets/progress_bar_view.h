#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "framework/prelude.h"

namespace Tarnic::UI {

/// A bar that jumps or glides to a progress from 0 to 1, shown as an image's fill amount.
class ProgressBarView : public Component {
 public:
  explicit ProgressBarView(Ref<UiImage> fillImage) : _fillImage(std::move(fillImage)) {}

  /// Replaces a glide that is under way. A duration of 0 or less jumps.
  virtual void SetProgress(float progress, float durationSeconds);
  /// Leaves the fill where it is.
  void StopAnimation() { _fillTween.Kill(); }

 private:
  Ref<UiImage> _fillImage;
  Tween _fillTween;
};

/// A bar whose label shows the percentage that it is heading for.
class PercentProgressBarView final : public ProgressBarView {
 public:
  PercentProgressBarView(Ref<UiImage> fillImage, Ref<Label> label)
      : ProgressBarView(std::move(fillImage)), _label(std::move(label)) {}

  void SetProgress(float progress, float durationSeconds) override;

 private:
  Ref<Label> _label;
};

/// A bar with a message.
class TextualProgressBarView final : public ProgressBarView {
 public:
  TextualProgressBarView(Ref<UiImage> fillImage, Ref<Label> label)
      : ProgressBarView(std::move(fillImage)), _label(std::move(label)) {}

  using ProgressBarView::SetProgress;
  void SetProgress(float progress, const std::string& message, float durationSeconds);
  void SetText(const std::string& text) { _label->SetText(text); }

 private:
  Ref<Label> _label;
};

}  // namespace Tarnic::UI
