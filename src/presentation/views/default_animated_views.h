#pragma once

#include <utility>

#include "engine/ui/canvas_group.h"
#include "presentation/views/popup_view.h"
#include "presentation/views/view_animation_info.h"

namespace Tarnic::UI {

/// A view that plays the `ViewAnimationInfo` of its object and appears through that object's canvas group.
/// A template that lacks either gets an empty one.
template <class View>
class DefaultAnimatedView : public View {
 public:
  /// A step of building one, which its creation takes too: finds its two companions.
  void OnEditorValidate() {
    _animationInfo = this->Object().template GetOrAdd<ViewAnimationInfo>();
    _canvasGroup = this->Object().template GetOrAdd<CanvasGroup>();
  }

 protected:
  void OnCreated() override {
    OnEditorValidate();
    View::OnCreated();
  }

  void DoShowAnimation(Action onEnd) override { _animationInfo->PlayShow(std::move(onEnd)); }
  void DoHideAnimation(Action onEnd) override { _animationInfo->PlayHide(std::move(onEnd)); }
  void StopHideAnimation() override { _animationInfo->StopHide(); }
  void Activate() override { SetPresent(true); }
  void Deactivate() override { SetPresent(false); }

  void IgnoreTaps() { _canvasGroup->SetInteractable(false); }

 private:
  void SetPresent(bool isPresent) {
    _canvasGroup->SetAlpha(isPresent ? 1 : 0);
    _canvasGroup->SetBlocksRaycasts(isPresent);
    _canvasGroup->SetInteractable(isPresent);
  }

  Ref<ViewAnimationInfo> _animationInfo;
  Ref<CanvasGroup> _canvasGroup;
};

template <class TConfig>
using DefaultAnimatedHudView = DefaultAnimatedView<AHudView<TConfig>>;

/// While it hides, it still stops touches but its controls ignore them.
template <class TConfig>
class DefaultAnimatedPopupView : public DefaultAnimatedView<APopupView<TConfig>> {
 protected:
  void DoHideAnimation(Action onEnd) override {
    this->IgnoreTaps();
    DefaultAnimatedView<APopupView<TConfig>>::DoHideAnimation(std::move(onEnd));
  }
};

}  // namespace Tarnic::UI
