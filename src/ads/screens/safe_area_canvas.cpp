/*
 * Watches the screen for all canvases of this kind and fits their safe areas. The instances share
 * one record with the signals, the last known screen and a list of themselves in order of
 * creation. The oldest one compares the screen with that record in each update, refits every
 * instance and raises the signals.
 */
#include "ads/screens/safe_area_canvas.h"

#include <vector>

#include "engine/platform/platform.h"

namespace Tarnic::Ads {
namespace {

/// Made by the first canvas, or the first listener.
struct ScreenWatch {
  Signal<> onOrientationChange;
  Signal<> onResolutionChange;
  bool isLandscape = false;
  std::vector<Ref<SafeAreaCanvas>> helpers;
  ScreenFacts last = GetPlatform().Screen();
};

ScreenWatch& Watch() { return Slot<ScreenWatch>(); }

}  // namespace

Signal<>& SafeAreaCanvas::OnOrientationChange() { return Watch().onOrientationChange; }
Signal<>& SafeAreaCanvas::OnResolutionChange() { return Watch().onResolutionChange; }
bool SafeAreaCanvas::IsLandscape() { return Watch().isLandscape; }

Vec2 SafeAreaCanvas::GetCanvasSize() {
  return Watch().helpers.empty() ? Vec2(0) : Watch().helpers.front()->GetRect().Size();
}

Vec2 SafeAreaCanvas::GetSafeAreaSize() {
  for (const auto& helper : Watch().helpers) {
    if (helper->_safeAreaTransform) return helper->_safeAreaTransform->Size();
  }
  return GetCanvasSize();
}

void SafeAreaCanvas::OnCreate() {
  UiComponent::OnCreate();
  Watch().helpers.emplace_back(this);
  const auto& children = Object().Children();
  const auto child = std::ranges::find(children, "SafeArea", &SceneObject::Name);
  // Without such a child the reference stays empty, and ApplySafeArea does nothing for this
  // canvas.
  if (child != children.end()) _safeAreaTransform = (*child)->Get<UiRect>();
}

// When the oldest instance goes, the next in the list takes over the watch.
void SafeAreaCanvas::OnDestroy() { std::erase(Watch().helpers, this); }

void SafeAreaCanvas::Update() {
  ScreenWatch& watch = Watch();
  // Only one instance may poll, or a change would be handled once for each canvas.
  if (watch.helpers.front() != this) return;

  const ScreenFacts screen = GetPlatform().Screen();
  const ScreenFacts last = std::exchange(watch.last, screen);
  const bool hasTurned = screen.IsPortrait() != last.IsPortrait();
  const bool isResized = screen.size != last.size;
  if (isResized) watch.isLandscape = !screen.IsPortrait();

  if (hasTurned) watch.onOrientationChange.Raise();
  if (isResized || screen.safeArea.min != last.safeArea.min || screen.safeArea.max != last.safeArea.max) {
    for (const auto& helper : watch.helpers) helper->ApplySafeArea();
  }
  // Comes after the refit, so listeners find the new anchors in place.
  if (isResized && !hasTurned) watch.onResolutionChange.Raise();
}

void SafeAreaCanvas::ApplySafeArea() const {
  if (!_safeAreaTransform) return;
  const ScreenFacts screen = GetPlatform().Screen();
  // At least 1, so that an empty screen does not divide by zero. On a screen 2000 high, a safe
  // area from 100 to 1900 gives the anchors 0.05 and 0.95.
  const Vec2 size = glm::max(screen.size, 1);
  _safeAreaTransform->SetAnchors(screen.safeArea.min / size, screen.safeArea.max / size);
}

}  // namespace Tarnic::Ads
