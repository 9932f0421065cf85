#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/component.h"
#include "framework/prelude.h"
#include "presentation/views/asset_config.h"

namespace Tarnic::UI {

class UIService;

/// The component at the top of a HUD's or popup's template. It starts invisible.
class AUIView : public Component {
 public:
  /// For the service, before every use. A hide that is still playing ends here, under the config it began with.
  void InternalInitialize(ConfigPtr config, UIService& service);

  /// During a hide, that hide ends at once and the view stays.
  virtual void Show();
  virtual void Hide();

  /// From the start of `Show` to the start of `Hide`.
  [[nodiscard]] bool IsShown() const { return _isShown; }
  [[nodiscard]] bool IsHiding() const { return _isHiding; }
  [[nodiscard]] const ConfigPtr& BaseConfig() const { return _baseConfig; }

  /// Called at the end of every hide, also of one that the view's destruction cuts off.
  std::function<void(AUIView&)> OnHidden;

 protected:
  /// An override calls this one.
  virtual void OnCreated() { Deactivate(); }
  /// Takes in a new config.
  virtual void Initialize() {}
  virtual void OnShowEnded();
  /// `IsShown` is true here when a `Show` has ended the hide.
  virtual void OnHideEnded();

  // Each calls `onEnd` once, when that run has finished.
  virtual void DoShowAnimation(Action onEnd) = 0;
  virtual void DoHideAnimation(Action onEnd) = 0;
  /// The hide has ended early, so its animation should leave the view alone.
  virtual void StopHideAnimation() {}
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;

  [[nodiscard]] const Ref<UIService>& UiService() const { return _uiService; }

 private:
  void OnCreate() final { OnCreated(); }
  void OnDestroy() override;

  void EndShow();
  void EndHide();
  void CutHideShort();
  [[nodiscard]] bool IsHidingIn(int run) const { return _isHiding && run == _hideRun; }

  bool _isShown = false;
  bool _isHiding = false;
  /// Tells the end of the current hide from that of one that was cut short.
  int _hideRun = 0;
  Ref<UIService> _uiService;
  ConfigPtr _baseConfig;
};

/// A view with a config type of its own.
template <std::derived_from<AAssetConfig> TConfig, std::derived_from<AUIView> Base = AUIView>
class ATypedView : public Base {
 protected:
  /// Null when the view was given a config of another type, whose four actions are still called.
  [[nodiscard]] std::shared_ptr<TConfig> GetConfig() const {
    return std::dynamic_pointer_cast<TConfig>(this->BaseConfig());
  }
};

/// A view of which one at a time is current.
template <class TConfig>
using AHudView = ATypedView<TConfig>;

}  // namespace Tarnic::UI
