/*
 * Brings a root into the scene and shows views under it: one HUD that is swapped, and popups that
 * pile up. `AsyncInit` answers before the root exists, and until it does a push or HUD change
 * fails in `RequireReady`. After that, both load a view, hand it its config, record it and show
 * it. Views are unloaded when their hide ends: popups through `PopPopup`, the HUD through its
 * `OnHidden`.
 */
#include "presentation/views/ui_service.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene_manager.h"
#include "presentation/assets/addressed_assets_utility.h"

namespace Tarnic::UI {
namespace {

/// Not one that a reset has just destroyed.
UIRoot* FindRoot() {
  for (UIRoot* root : Engine::Scenes().FindAll<UIRoot>()) {
    if (!root->Object().IsDestroyPending()) return root;
  }
  return nullptr;
}

void RequireView(const Ref<AUIView>& view, const AAssetConfig& config) {
  if (!view) throw std::runtime_error("There is no view at \"" + config.TemplateAddress() + "\".");
}

/// Lets a load that nobody waits for any more leave nothing behind.
void DiscardWhenLoaded(const Task<Ref<UIRoot>>& load) {
  load.OnDone(&Addressed(), [load] {
    if (load.IsSucceeded() && load.Result()) load.Result()->Object().Destroy();
  });
}

}  // namespace

Task<ServiceInitializationResponse> UIService::AsyncInit() {
  TasksExtensions::HandleBackgroundException(InitAsync());
  co_return ServiceInitializationResponse::Success;
}

void UIService::ResetService() {
  CancelTasks();
  if (_rootLoad) DiscardWhenLoaded(*_rootLoad);
  if (_root) _root->Object().Destroy();
  _rootLoad.reset();
  _root = nullptr;
  _instantiator.reset();
  _currentHud = nullptr;
  _popups.clear();
}

Task<> UIService::InitAsync() {
  _root = co_await CreateUIRoot();
  CreateInstantiator();
}

Task<Ref<UIRoot>> UIService::CreateUIRoot() {
  if (UIRoot* found = FindRoot()) co_return found;

  _rootLoad = AssetLoading::AddressedAssetsUtility::InstantiateAssetAsync<UIRoot>(UI_ROOT_ADDRESS);
  const Ref<UIRoot> root = co_await *_rootLoad;
  if (!root) throw std::runtime_error("The UI service could not create its root.");
  root->Object().KeepAcrossLoads();
  co_return root;
}

Task<Ref<AUIView>> UIService::Push(ConfigPtr config) {
  RequireReady(config);
  const Ref<AUIView> popup = co_await _instantiator->InstantiatePopup(*config);
  RequireView(popup, *config);

  // Must precede the listing: it ends a hide still running on a reused popup, and that end takes
  // the old entry off the list.
  popup->InternalInitialize(config, *this);
  // Listed before it is shown, so that a start action which closes the popup finds it there to
  // remove.
  AddNewPopup(*popup);
  popup->Show();
  co_return popup;
}

void UIService::PopPopup(AUIView& popup) {
  RemovePopup(popup);
  Unload(popup);
}

void UIService::AddNewPopup(AUIView& popup) {
  _popups.emplace_back(popup);
  OnPopupCountUpdate.RaiseGuarded(PopupCount());
}

void UIService::RemovePopup(AUIView& popup) {
  // Takes out one entry, the oldest: a popup pushed twice and popped once still counts 1.
  const auto listed = std::ranges::find(_popups, Ref<AUIView>(popup));
  if (listed != _popups.end()) _popups.erase(listed);
  OnPopupCountUpdate.RaiseGuarded(PopupCount());
}

Task<Ref<AUIView>> UIService::ReplaceHud(ConfigPtr config) {
  RequireReady(config);
  if (_currentHud && _currentHud->BaseConfig()->TemplateAddress() == config->TemplateAddress()) co_return _currentHud;
  // Loading before hiding leaves the old HUD in place when the template cannot be loaded.
  const Ref<AUIView> hud = co_await _instantiator->InstantiateHud(*config);
  RequireView(hud, *config);

  while (_currentHud) co_await HideHudAsync();  // another call may have set one during the hide
  _currentHud = hud;
  hud->InternalInitialize(config, *this);
  hud->Show();
  co_return hud;
}

void UIService::HideHud(Action onDone) { TasksExtensions::HandleBackgroundException(HideHudThen(std::move(onDone))); }

Task<> UIService::HideHudThen(Action onDone) {
  co_await HideHudAsync();
  if (onDone) onDone();
}

Task<bool> UIService::HideHudAsync() {
  // Taken out at once, so that a call made during the hide finds no HUD and does not unload this
  // one again.
  const Ref<AUIView> hud = std::exchange(_currentHud, nullptr);
  if (!hud) co_return true;
  if (!hud->IsShown() && !hud->IsHiding()) {  // its owner hid it, so no end is to come
    Unload(*hud);
    co_return true;
  }

  const TaskCompletionSource<bool> hidden;
  // Set before `Hide`, whose end may come within the call. A HUD that is already hiding ignores
  // that call, and its running hide reports here.
  hud->OnHidden = [service = Ref<UIService>(this), hidden](AUIView& view) {
    if (service) service->OnHudHidden(view, hidden);
  };
  hud->Hide();
  co_return co_await hidden.GetTask();
}

void UIService::OnHudHidden(AUIView& hud, const TaskCompletionSource<bool>& hideWait) {
  Unload(hud);
  hideWait.SetResult(true);
}

void UIService::RequireReady(const ConfigPtr& config) const {
  if (!config) throw std::invalid_argument("A view needs a config.");
  if (!_root) throw std::runtime_error("The UI service has no root to show \"" + config->TemplateAddress() + "\" in.");
}

// A HUD destroyed in mid-hide still reports its end, which can come after a reset has dropped the
// instantiator.
void UIService::Unload(AUIView& view) {
  if (_instantiator) _instantiator->Unload(view);
}

}  // namespace Tarnic::UI
