/*
 * Compares the screen with its state one frame earlier, then logs and signals what has changed.
 * The earlier state and the list of helpers are shared in one slot. Helpers join it on creation
 * and leave on destruction, and only the front one polls and raises its own signals; when it goes,
 * the next in line takes over.
 */
#include "editor/overlay/canvas_helper.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/platform/platform.h"

namespace Tarnic::InGame::Editor {
namespace {

struct Watch {
  std::vector<CanvasHelper*> helpers;
  ScreenFacts screen = GetPlatform().Screen();
};

std::string OrientationOf(const ScreenFacts& screen) { return screen.IsPortrait() ? "Portrait" : "LandscapeLeft"; }

std::string SizeText(Vec2 size) { return fmt::format("({}, {})", size.x, size.y); }

void LogChange(std::string_view what, const std::string& from, const std::string& to) {
  Log::Info(fmt::format("{} changed from {} to {} at {:.2f}", what, from, to, Time::Game()));
}

}  // namespace

bool CanvasHelper::IsLandscape() { return !Slot<Watch>().screen.IsPortrait(); }

Vec2 CanvasHelper::GetCanvasSize() {
  const auto& helpers = Slot<Watch>().helpers;
  return helpers.empty() ? Vec2(0) : helpers.front()->GetRect().Size();
}

Vec2 CanvasHelper::GetSafeAreaSize() {
  for (const CanvasHelper* helper : Slot<Watch>().helpers) {
    // Helpers without a "SafeArea" child are passed over; if none has one, the whole canvas
    // counts.
    if (helper->_safeArea) return helper->_safeArea->Size();
  }
  return GetCanvasSize();
}

void CanvasHelper::OnCreate() {
  Slot<Watch>().helpers.push_back(this);
  if (const SceneObject* child = Object().Find("SafeArea")) _safeArea = child->Get<UiRect>();
}

void CanvasHelper::OnDestroy() { std::erase(Slot<Watch>().helpers, this); }

void CanvasHelper::Update() {
  auto& watch = Slot<Watch>();
  // The list cannot be empty here, because this helper is in it from OnCreate to OnDestroy.
  if (watch.helpers.front() != this) return;
  const ScreenFacts now = GetPlatform().Screen();
  const ScreenFacts before = std::exchange(watch.screen, now);

  const bool hasTurned = before.IsPortrait() != now.IsPortrait();
  if (hasTurned) {
    LogChange("Orientation", OrientationOf(before), OrientationOf(now));
    onOrientationChange.Raise();
  }
  if (before.safeArea != now.safeArea) {
    LogChange("Safe Area", SizeText(before.safeArea.Size()), SizeText(now.safeArea.Size()));
  }
  // A turn from 1080 x 1920 to 1920 x 1080 changes the size as well, and is to be reported once,
  // as a turn.
  if (!hasTurned && before.size != now.size) {
    LogChange("Resolution", SizeText(before.size), SizeText(now.size));
    onResolutionChange.Raise();
  }
}

}  // namespace Tarnic::InGame::Editor
