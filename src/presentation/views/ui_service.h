#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/services/service.h"
#include "framework/tasks/tasks_extensions.h"
#include "presentation/views/instantiator.h"

namespace Tarnic::UI {

namespace Ui_serviceVersion {
inline constexpr std::string_view Version = "2.2.0-preview-progress-bar-view.2";
}

/// Shows one HUD and a stack of popups, each made from the template that its config names.
///
///     const auto config = std::make_shared<GenericPopupView::Config>();
///     config->Title = "Hello";
///     uiService->PushPopup(config);
///
/// An operation fails without a root, a config or a view, and a reset cancels it. The forms with a callback then log
/// the failure and do not call back. A view that is not a `T` is answered as null.
class UIService final : public Service {
 public:
  static constexpr const char* UI_ROOT_ADDRESS = "UIRoot_Template";

  template <class T>
  using ViewCallback = std::type_identity_t<std::function<void(Ref<T>)>>;

  /// Succeeds at once; the root follows within a few frames.
  Task<ServiceInitializationResponse> AsyncInit() override;
  /// Destroys the root with every view.
  void ResetService() override;

  template <class T = AUIView>
  void PushPopup(ConfigPtr config, ViewCallback<T> onPopupLoaded = {}) {
    TasksExtensions::HandleBackgroundException(Deliver<T>(Push(std::move(config)), std::move(onPopupLoaded)));
  }
  template <class T = AUIView>
  Task<Ref<T>> PushPopupAsync(ConfigPtr config) {
    return Deliver<T>(Push(std::move(config)), {});
  }
  /// Takes it off the list and unloads it, without hiding it. A popup does this itself at the end of its hide.
  void PopPopup(AUIView& popup);

  /// Loads the new HUD, waits for the old one to hide, then shows it. The current HUD's address changes nothing.
  template <class T = AUIView>
  void SetHud(ConfigPtr config, ViewCallback<T> onLoaded = {}) {
    TasksExtensions::HandleBackgroundException(Deliver<T>(ReplaceHud(std::move(config)), std::move(onLoaded)));
  }
  template <class T = AUIView>
  Task<Ref<T>> SetHudAsync(ConfigPtr config) {
    return Deliver<T>(ReplaceHud(std::move(config)), {});
  }
  void HideHud(Action onDone = {});
  /// Answers true once the current HUD, if any, is hidden and unloaded.
  Task<bool> HideHudAsync();

  [[nodiscard]] const Ref<AUIView>& CurrentHud() const { return _currentHud; }
  /// A reusable popup that was pushed twice counts twice.
  [[nodiscard]] int PopupCount() const { return static_cast<int>(_popups.size()); }

  /// Raised with the count after every push and pop.
  Signal<int> OnPopupCountUpdate;

 private:
  template <class T>
  Task<Ref<T>> Deliver(Task<Ref<AUIView>> operation, ViewCallback<T> callback) {
    const Ref<T> view = dynamic_cast<T*>((co_await operation).Get());
    if (callback) callback(view);
    co_return view;
  }

  Task<> InitAsync();
  Task<Ref<UIRoot>> CreateUIRoot();
  void CreateInstantiator() { _instantiator.emplace().Initialize(*_root); }
  Task<Ref<AUIView>> Push(ConfigPtr config);
  void AddNewPopup(AUIView& popup);
  void RemovePopup(AUIView& popup);
  Task<Ref<AUIView>> ReplaceHud(ConfigPtr config);
  Task<> HideHudThen(Action onDone);
  void OnHudHidden(AUIView& hud, const TaskCompletionSource<bool>& hideWait);
  void RequireReady(const ConfigPtr& config) const;
  void Unload(AUIView& view);

  Ref<UIRoot> _root;
  /// The last load of the root's template, which goes on through a reset.
  std::optional<Task<Ref<UIRoot>>> _rootLoad;
  std::optional<Instantiator> _instantiator;
  Ref<AUIView> _currentHud;
  std::vector<Ref<AUIView>> _popups;
};

}  // namespace Tarnic::UI
