/*
 * Paints a sprite or a box, in whole or up to the fill amount. Paint fits the area, then picks
 * between the whole image, a radial sector and a straight fill; partial fills set cuts on the
 * painter before PaintWhole draws through them. IsSolidAt applies the box's face shape to touches.
 */
#include "engine/ui/visuals/ui_image.h"

#include <cmath>
#include <numbers>

#include "engine/ui/visuals/box_painter.h"

namespace Engine {
namespace {

/// The four lines that cut one axis into its three slices: where they lie in the area, and in the sprite.
struct SliceLines {
  std::array<float, 4> inArea;
  std::array<float, 4> inSprite;
};

SliceLines Slice(float min, float max, float spriteLength, float before, float after) {
  // Borders too long for the area shrink in proportion. Borders of 20 and 40 in a length of 30 are
  // halved, giving lines at 0, 10, 10 and 30 with an empty middle; the sprite's lines stay put.
  const float squeeze = before + after > max - min ? (max - min) / (before + after) : 1;
  return {{min, min + before * squeeze, max - after * squeeze, max},
          {0, before / spriteLength, 1 - after / spriteLength, 1}};
}

}  // namespace

void UiImage::Paint(Painter& painter) const {
  Rect area = Area(painter.Context().rect);
  if (_fillAmount == 0 || area.IsEmpty()) return;
  if (_fillAmount == 1) return PaintWhole(painter, area);
  if (_fillMethod == FillMethod::Radial) return PaintSector(painter, area);

  const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
  const float end = Lerp(area.min[axis], area.max[axis], _fillAmount);
  // A box gets shorter and keeps its round end, until that is all there is; only then is it cut, like a sprite.
  if (!_sprite) {
    // A 100 by 20 pill has round ends of 20 in all. Filled to 0.5 it is drawn 50 long and uncut;
    // at 0.1 it stays 20 long and is cut at 10.
    const float roundEnds = std::min({2 * _box.radius, area.Size().x, area.Size().y});
    area.max[axis] = std::max(end, area.min[axis] + roundEnds);
  }
  // The normal lies along the axis, so the point's other coordinate has no effect.
  if (area.max[axis] > end) painter.CutTo({{Vec2(end), axis == 0 ? Vec2(-1, 0) : Vec2(0, -1)}});
  PaintWhole(painter, area);
}

bool UiImage::IsSolidAt(Vec2 localPoint) const {
  const bool isFrame = !_sprite && _box.border > 0 && _box.top.a == 0 && _box.bottom.a == 0;
  return !isFrame || !IsOnFace(GetRect().LocalRect(), _box, localPoint);
}

void UiImage::PaintWhole(Painter& painter, const Rect& area) const {
  _sprite ? PaintSprite(painter, area) : PaintBox(painter, area, _box, _color);
}

void UiImage::PaintSprite(Painter& painter, const Rect& area) const {
  const SpriteBorder& border = _sprite->Border();
  const Vec2 size = _sprite->Size();
  const bool isSliced = border.left + border.right + border.top + border.bottom > 0;
  // A sliced sprite is requested at its natural size, because its corners are not stretched with
  // the area; a plain one is requested at the size it is drawn.
  const TextureRegion& region = _sprite->Region((isSliced ? size : area.Size()) * painter.Context().pixelsPerUnit);

  const SliceLines x = Slice(area.min.x, area.max.x, size.x, border.left, border.right);
  const SliceLines y = Slice(area.min.y, area.max.y, size.y, border.bottom, border.top);
  // Without borders the outer slices are empty and are skipped, leaving a single quad for the
  // whole sprite.
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const Rect slice{{x.inArea[column], y.inArea[row]}, {x.inArea[column + 1], y.inArea[row + 1]}};
      const Rect part{{x.inSprite[column], y.inSprite[row]}, {x.inSprite[column + 1], y.inSprite[row + 1]}};
      if (!slice.IsEmpty()) painter.AddQuad(region, CornersOf(slice), _color, part);
    }
  }
}

void UiImage::PaintSector(Painter& painter, const Rect& area) const {
  const float angle = 2 * std::numbers::pi_v<float> * _fillAmount;
  const HalfPlane rightHalf{area.Center(), {1, 0}};
  const HalfPlane leftHalf{area.Center(), {-1, 0}};
  // Keeps the side the hand has already swept, clockwise from the top. At 0.25 the normal is (0,
  // 1), which leaves the upper right quarter of the right half.
  const HalfPlane behindHand{area.Center(), {-std::cos(angle), std::sin(angle)}};
  // Past a half the sector is no longer convex, so the right half is painted whole and the second
  // cut list, replacing the first, adds the swept part of the left.
  if (_fillAmount > 0.5f) {
    painter.CutTo({rightHalf});
    PaintWhole(painter, area);
  }
  painter.CutTo({_fillAmount > 0.5f ? leftHalf : rightHalf, behindHand});
  PaintWhole(painter, area);
}

Rect UiImage::Area(const Rect& rect) const {
  if (!_sprite || !_preserveAspect) return rect;
  const Vec2 ratios = rect.Size() / _sprite->Size();
  // The smaller ratio fits both sides: a 100 by 50 sprite in a 200 by 200 rect becomes 200 by 100.
  const Vec2 half = _sprite->Size() * std::min(ratios.x, ratios.y) / 2.0f;
  return {rect.Center() - half, rect.Center() + half};
}

}  // namespace Engine
