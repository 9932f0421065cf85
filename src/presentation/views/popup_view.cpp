#include "presentation/views/popup_view.h"

#include "framework/services/services_manager.h"
#include "presentation/audio/audio_service.h"
#include "presentation/views/ui_service.h"

namespace Tarnic::UI {

void APopupViewBase::Show() {
  AUIView::Show();
  Play(_onAppearSound);
}

void APopupViewBase::Hide() {
  AUIView::Hide();
  Play(_onHideSound);
}

void APopupViewBase::Close(Action callback) {
  if (!_onClosed && (IsShown() || IsHiding())) _onClosed = std::move(callback);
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
  const Action onClosed = std::exchange(_onClosed, {});
  if (!IsShown() && UiService()) UiService()->PopPopup(*this);
  AUIView::OnHideEnded();
  if (onClosed) Guarded(onClosed);
}

void APopupViewBase::Play(const Audio::ClipId& sound) const {
  if (sound.IsValid() && _audioService) _audioService->PlaySfx(sound);
}

}  // namespace Tarnic::UI
