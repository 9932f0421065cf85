#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Engine {
class Camera;
}

namespace Vantoly {

class UiController;

/// The camera rig: follows a dragging finger, glides on after it, and zooms with a pinch. It rests while a panel is
/// open.
class PlayerController final : public Component {
 public:
  void Init();
  void UpdatePlayer();
  void PhysicsStepPlayer();

  void MouseDown();
  void MouseUp();
  /// Ends any drag and places the rig.
  void SetCameraTuto(Vec3 position);
  void PinchZoom();
  void Move();
  void Zoom(float add);
  /// Places the rig for a newly reached ascend level and sets off its fireworks.
  void Reset(int ascend);

  /// The box that a drag keeps the rig in.
  void SetBounds(Vec3 min, Vec3 max);

 private:
  friend class ParkBuilder;

  Ref<UiController> _uiController;
  Ref<SceneObject> _transform;
  Ref<Camera> _mainCamera;
  std::vector<Vec3> _initCamAscendPosition;
  std::vector<Ref<SceneObject>> _fireworkAscends;
  float _coefDirection = 1;
  float _speed = 1;
  float _xMin = 1, _xMax = 1;
  float _yMin = 14, _yMax = 85;
  float _zMin = 1, _zMax = 1;
  float _zoomMin = 3, _zoomMax = 10;
  float _speedZoom = 1;
  float _smoothZoom = 1;

  bool _isMoving = false;
  double _lastMouseUpTimer = 0;
  /// The world point that the press took hold of.
  Vec3 _mousePositionDown{0};
  Vec2 _currentMousePositionDown{0};
};

}  // namespace Vantoly
