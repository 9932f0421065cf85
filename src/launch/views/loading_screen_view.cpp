/*
 * Drives the loading screen's parts and turns a button press into the answer that the launch
 * awaits. `OnFailure` opens the popup and hands out a task; the retry button closes the popup and
 * completes it, while the support buttons open a mail and leave it pending. Button handlers are
 * bound on enabling and dropped on disabling, so they do not pile up when the screen is shown
 * again.
 */
#include "launch/views/loading_screen_view.h"

#include "engine/animation/ui_tweens.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/platform/platform.h"
#include "launch/launch_analytics.h"
#include "launch/support_mail.h"

namespace Tarnic::Loading {

void LoadingScreenView::SetLoadingProgress(float progress, float durationSeconds) {
  _parts.progressBar->SetProgress(progress, durationSeconds);
}

void LoadingScreenView::SetLoadingProgress(float progress, const std::string& loadingMessage, float durationSeconds) {
  _parts.progressBar->SetProgress(progress, loadingMessage, durationSeconds);
}

Task<FAILURE_RESPONSE> LoadingScreenView::OnFailure() {
  _parts.progressBar->SetText("Failed loading services !");
  _parts.failurePopup->SetActive(true);
  return _failureTsc.emplace().GetTask();
}

void LoadingScreenView::HideTimeoutSupportButton() { _parts.timeoutSupportButton->Object().SetActive(false); }

void LoadingScreenView::ShowTimeoutSupportButton() {
  Guarded([this] { _parts.timeoutSupportButton->Object().SetActive(true); });
}

Task<> LoadingScreenView::Close(bool isImmediate) {
  _parts.progressBar->StopAnimation();
  // An immediate close skips the fade but still destroys the object; otherwise the wait lasts as
  // long as the fade, so that the object does not vanish halfway.
  if (!isImmediate) {
    Tweens::Fade(*_parts.canvasGroup, 0, _fadeDurationMs);
    co_await RealSeconds(_fadeDurationMs);
  }
  Object().Destroy();
}

void LoadingScreenView::RetryInitialization() {
  _parts.failurePopup->SetActive(false);
  // The source is taken out before it is answered: a second press finds none, and if the answer
  // leads straight to a new `OnFailure`, its fresh source is not wiped.
  if (const auto pending = std::exchange(_failureTsc, std::nullopt)) pending->SetResult(FAILURE_RESPONSE::RETRY);
}

void LoadingScreenView::RequestFailureSupport() {
  LaunchAnalytics().SendEvent("requested_support", {});
  GetPlatform().OpenUrl(SupportMail::Link());
}

void LoadingScreenView::OnEnable() {
  _parts.retryButton->OnClick.Add(this, &LoadingScreenView::RetryInitialization);
  _parts.failureSupportButton->OnClick.Add(this, &LoadingScreenView::RequestFailureSupport);
  _parts.timeoutSupportButton->OnClick.Add(this, &LoadingScreenView::RequestFailureSupport);
  HideTimeoutSupportButton();
  _parts.failurePopup->SetActive(_failureTsc.has_value());  // the launch may have failed behind the splash
}

void LoadingScreenView::OnDisable() {
  for (const auto& button : {_parts.retryButton, _parts.failureSupportButton, _parts.timeoutSupportButton}) {
    button->OnClick.RemoveAll(this);
  }
}

}  // namespace Tarnic::Loading
