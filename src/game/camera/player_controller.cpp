#include "game/camera/player_controller.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/world/camera.h"
#include "game/hud/ui_controller.h"

namespace Vantoly {
namespace {

/// Frames the first enclosure.
constexpr Vec3 kStartPosition(22, 31.6f, 31.6f);
constexpr double kGlideSeconds = 1.5;

}  // namespace

void PlayerController::Init() { SetCameraTuto(kStartPosition); }

void PlayerController::UpdatePlayer() {
  const Input& input = GetInput();
  if (_uiController->IsInUI()) {
    // The tap that opened the panel ends here; otherwise the park would jump to wherever the panel is closed.
    _isMoving = false;
  } else if (input.Touches().size() == 2) {
    PinchZoom();
  } else if (input.WasPointerPressed()) {
    MouseDown();
  } else if (!input.IsPointerDown()) {
    MouseUp();
  }
}

void PlayerController::PhysicsStepPlayer() {
  if (_uiController->IsInUI()) return;
  if (_isMoving) _currentMousePositionDown = GetInput().PointerPosition();
  if (_isMoving || Time::Game() <= _lastMouseUpTimer + kGlideSeconds) Move();
}

void PlayerController::MouseDown() {
  _currentMousePositionDown = GetInput().PointerPosition();
  _mousePositionDown = _mainCamera->ScreenToWorld(_currentMousePositionDown);
  _isMoving = true;
}

void PlayerController::MouseUp() {
  if (std::exchange(_isMoving, false)) _lastMouseUpTimer = Time::Game();
}

void PlayerController::SetCameraTuto(Vec3 position) {
  MouseUp();
  _transform->SetPosition(position);
  // With the held point right under the pointer, a glide that is still running has nowhere to go.
  _mousePositionDown = position;
  _currentMousePositionDown = _mainCamera->WorldToScreen(position);
}

void PlayerController::Move() {
  const Vec3 position = _transform->Position();
  Vec3 gap = _mousePositionDown - _mainCamera->ScreenToWorld(_currentMousePositionDown);
  // Depth does not show. Left in, it would make the park lag behind the finger whenever the rig is on a bound.
  const Vec3 forward = _mainCamera->Object().Forward();
  gap -= forward * glm::dot(gap, forward);
  const Vec3 moved = Lerp(position, position + _coefDirection * gap, Clamp01(_speed * Time::UnscaledDelta()));
  _transform->SetPosition(glm::clamp(moved, Vec3(_xMin, _yMin, _zMin), Vec3(_xMax, _yMax, _zMax)));
}

void PlayerController::PinchZoom() {
  _lastMouseUpTimer -= 2 * kGlideSeconds;

  const std::span<const Touch> touches = GetInput().Touches();
  if (touches.size() < 2) return;
  const Vec2 span = touches[0].position - touches[1].position;
  const Vec2 previousSpan = span - touches[0].delta + touches[1].delta;
  Zoom((glm::length(span) - glm::length(previousSpan)) * _speedZoom);
}

void PlayerController::Zoom(float add) {
  const float size = _mainCamera->OrthographicSize();
  const float target = std::clamp(size - add, _zoomMin, _zoomMax);
  _mainCamera->SetOrthographicSize(Lerp(size, target, Clamp01(_smoothZoom * Time::Delta())));
}

void PlayerController::Reset(int ascend) {
  if (ascend < 1) return;  // the first park has no opening night
  SetCameraTuto(_initCamAscendPosition.at(ascend - 1));
  _fireworkAscends.at(ascend - 1)->SetActive(true);
}

void PlayerController::SetBounds(Vec3 min, Vec3 max) {
  _xMin = min.x, _yMin = min.y, _zMin = min.z;
  _xMax = max.x, _yMax = max.y, _zMax = max.z;
}

}  // namespace Vantoly
