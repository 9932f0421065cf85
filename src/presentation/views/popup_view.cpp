/*
 * Adds to the plain view what popups share: sounds on show and hide, callbacks that wait for the
 * end of a hide, and leaving the service's list at that end.
 */
#include "presentation/views/popup_view.h"

#include "framework/services/services_manager.h"
#include "presentation/audio/audio_service.h"
#include "presentation/views/ui_service.h"

namespace Tarnic::UI {
namespace {

bool IsSameCode(const Action& left, const Action& right) {
  if (left.target_type() != right.target_type()) return false;
  const auto* function = left.target<void (*)()>();  // plain functions all have one type
  return !function || *function == *right.target<void (*)()>();
}

}  // namespace

void APopupViewBase::Show() {
  AUIView::Show();
  Play(_onAppearSound);
}

void APopupViewBase::Hide() {
  AUIView::Hide();
  Play(_onHideSound);
}

void APopupViewBase::Close(Action callback) {
  // A popup that is neither shown nor hiding has no end of a hide to come, so the callback is not
  // stored.
  if (callback && (IsShown() || IsHiding())) {
    std::erase_if(_onClosed, [&](const Action& earlier) { return IsSameCode(earlier, callback); });
    _onClosed.push_back(std::move(callback));
  }
  Hide();
}

void APopupViewBase::SetSounds(Audio::ClipId onAppear, Audio::ClipId onHide) {
  _onAppearSound = std::move(onAppear);
  _onHideSound = std::move(onHide);
}

void APopupViewBase::OnCreated() {
  AUIView::OnCreated();
  _audioService = GetService<Audio::AudioService>();
}

void APopupViewBase::OnHideEnded() {
  // Emptied first, because the steps below run callers' code, and a callback that it adds belongs
  // to the next hide.
  const std::vector<Action> onClosed = std::exchange(_onClosed, {});
  // When `Show` cuts a hide short, the popup already counts as shown here and stays listed.
  if (!IsShown() && UiService()) UiService()->PopPopup(*this);
  AUIView::OnHideEnded();
  for (const Action& callback : onClosed) Guarded(callback);
}

void APopupViewBase::Play(const Audio::ClipId& sound) const {
  if (sound.IsValid() && _audioService) _audioService->PlaySfx(sound);
}

}  // namespace Tarnic::UI
