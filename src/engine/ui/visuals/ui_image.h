#pragma once

#include <algorithm>

#include "engine/graphics/sprite.h"
#include "engine/ui/visuals/box_style.h"
#include "engine/ui/visuals/graphic.h"

namespace Engine {

/// Which part of an image its fill amount shows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite (in nine slices when it has a border) or, without one, a box, at first a plain rectangle. Its colour tints
/// either.
class UiImage final : public Graphic {
 public:
  [[nodiscard]] Color GetColor() const override { return _color; }
  void SetColor(Color color) override { Change(_color, color); }

  [[nodiscard]] const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(const SpritePtr& sprite) { Change(_sprite, sprite); }

  /// Whether the sprite keeps its proportions, centred in the rect.
  void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }

  [[nodiscard]] const BoxStyle& Box() const { return _box; }
  void SetBox(const BoxStyle& box) { Change(_box, box); }

  [[nodiscard]] float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { Change(_fillAmount, amount > 0 ? std::min(amount, 1.0f) : 0.0f); }
  void SetFillMethod(FillMethod method) { Change(_fillMethod, method); }

  /// A frame, a box with a border round a clear face, lets touches through its middle as it lets the eye.
  [[nodiscard]] bool IsSolidAt(Vec2 localPoint) const override;

 private:
  void Paint(Painter& painter) const override;
  void PaintWhole(Painter& painter, const Rect& area) const;
  void PaintSprite(Painter& painter, const Rect& area) const;
  void PaintSector(Painter& painter, const Rect& area) const;
  [[nodiscard]] Rect Area(const Rect& rect) const;

  Color _color{1, 1, 1, 1};
  SpritePtr _sprite;
  bool _preserveAspect = false;
  BoxStyle _box;
  float _fillAmount = 1;
  FillMethod _fillMethod = FillMethod::Horizontal;
};

}  // namespace Engine
