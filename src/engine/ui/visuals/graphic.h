#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/visuals/painter.h"

namespace Engine {

/// Something drawn in a rect; an object has at most one. Children are drawn over their parent, later siblings over
/// earlier ones.
class Graphic : public UiComponent {
 public:
  [[nodiscard]] virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
  void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

  /// Whether touches stop here. Off at first: decoration lets them through.
  [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }
  /// Whether a touch at that point of its rect, in its own units, stops here, as it does anywhere on most graphics.
  [[nodiscard]] virtual bool IsSolidAt(Vec2 /*localPoint*/) const { return true; }

  /// The size that its content wants, if it has an opinion. The height is that at the rect's present width.
  [[nodiscard]] virtual std::optional<float> PreferredWidth() const { return std::nullopt; }
  [[nodiscard]] virtual std::optional<float> PreferredHeight() const { return std::nullopt; }

  /// Adds its triangles to the list. They are worked out again only after a change.
  void Draw(DrawList& list, const PaintContext& context);

 protected:
  virtual void Paint(Painter& painter) const = 0;
  void Repaint() { _paintedWith.reset(); }

  /// Stores a property that shows; answers whether it changed.
  template <class T>
  bool Change(T& property, const T& value) {
    if (property == value) return false;
    property = value;
    Repaint();
    return true;
  }

 private:
  bool _raycastTarget = false;
  std::optional<PaintContext> _paintedWith;
  DrawList _painted;
};

}  // namespace Engine
