#include "presentation/views/ui_view.h"

#include "engine/core/log.h"
#include "presentation/views/ui_service.h"

namespace Tarnic::UI {
namespace {

/// A caller's action that throws must not leave the view half shown or half hidden.
void Notify(const ConfigPtr& config, Action AAssetConfig::* field) {
  if (const Action action = config ? (*config).*field : Action()) Guarded(action);
}

}  // namespace

void AUIView::InternalInitialize(ConfigPtr config, UIService& service) {
  CutHideShort();
  _uiService = service;
  _baseConfig = std::move(config);
  Initialize();
}

void AUIView::Show() {
  if (std::exchange(_isShown, true)) return;
  CutHideShort();
  Activate();
  Notify(_baseConfig, &AAssetConfig::OnShowStarted);
  DoShowAnimation([this] { EndShow(); });
}

void AUIView::Hide() {
  if (!std::exchange(_isShown, false)) return;
  _isHiding = true;
  const int run = ++_hideRun;
  Notify(_baseConfig, &AAssetConfig::OnHideStarted);
  if (!IsHidingIn(run)) return;  // that action has shown it again
  DoHideAnimation([this, run] {
    if (IsHidingIn(run)) EndHide();
  });
}

void AUIView::OnShowEnded() { Notify(_baseConfig, &AAssetConfig::OnShowEnded); }

void AUIView::OnHideEnded() {
  const ConfigPtr config = _baseConfig;
  if (const auto onHidden = OnHidden) onHidden(*this);
  if (!_isShown) Deactivate();
  Notify(config, &AAssetConfig::OnHideEnded);
}

void AUIView::OnDestroy() {
  if (_isHiding && OnHidden) OnHidden(*this);
}

void AUIView::EndShow() {
  if (!_isShown && !_isHiding) Deactivate();  // this run outlasted a hide, and may have faded the view back in
  OnShowEnded();
}

void AUIView::EndHide() {
  _isHiding = false;
  OnHideEnded();
}

void AUIView::CutHideShort() {
  if (!_isHiding) return;
  StopHideAnimation();
  EndHide();
}

}  // namespace Tarnic::UI
