#pragma once

#include <optional>

#include "engine/ui/canvas_group.h"
#include "launch/views/a_loading_screen_view.h"
#include "presentation/widgets/button_view.h"
#include "presentation/widgets/progress_bar_view.h"

namespace Tarnic::Loading {

/// The standard loading screen: a bar with a message, a support button, and a failure popup with retry and support.
class LoadingScreenView : public ALoadingScreenView {
 public:
  struct Parts {
    Ref<CanvasGroup> canvasGroup;
    Ref<UI::TextualProgressBarView> progressBar;
    Ref<SceneObject> failurePopup;
    Ref<UI::ButtonView> retryButton;
    Ref<UI::ButtonView> failureSupportButton;
    Ref<UI::ButtonView> timeoutSupportButton;
  };

  explicit LoadingScreenView(Parts parts) : _parts(std::move(parts)) {}

  void SetLoadingProgress(float progress, float durationSeconds) override;
  void SetLoadingProgress(float progress, const std::string& loadingMessage, float durationSeconds) override;
  /// Only the latest call is ever answered.
  Task<FAILURE_RESPONSE> OnFailure() override;
  void HideTimeoutSupportButton() override;
  void ShowTimeoutSupportButton() override;
  Task<> Close(bool isImmediate) override;

  void RetryInitialization();
  /// Opens the support mail.
  void RequestFailureSupport();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Parts _parts;
  /// In seconds, despite its name.
  float _fadeDurationMs = 0.35f;
  std::optional<TaskCompletionSource<FAILURE_RESPONSE>> _failureTsc;
};

}  // namespace Tarnic::Loading
