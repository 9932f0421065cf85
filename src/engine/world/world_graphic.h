#pragma once

#include "engine/core/math.h"
#include "engine/world/listed.h"

namespace Engine {

class DrawList;
struct WorldView;

/// Something flat that has a place and a size in the world, always faces the camera, and is drawn over the models and
/// under the UI.
class WorldGraphic : public Listed<WorldGraphic> {
 public:
  /// Adds every one of them to the list, back to front.
  static void DrawAll(DrawList& list, const WorldView& view);

  [[nodiscard]] Color GetColor() const { return _color; }
  /// Multiplies its own colours; the alpha fades it.
  void SetColor(Color color) { _color = color; }

  /// A higher order is drawn later, whatever its depth.
  void SetOrder(int order) { _order = order; }

 protected:
  /// How many pixels a unit of its object's space covers.
  [[nodiscard]] Vec2 PixelsPerLocalUnit(const WorldView& view) const;

 private:
  virtual void Draw(DrawList& list, const WorldView& view) const = 0;

  Color _color;
  int _order = 0;
};

}  // namespace Engine
