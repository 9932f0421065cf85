/*
 * Builds rounded boxes as triangle meshes. ShapeOf derives the outer box and the inner face from
 * an area and a style, for both painting and hit testing. PaintBox lays down the shadow, then the
 * box with its border and face, then the gloss, so that later layers cover earlier ones. Each
 * layer feeds outlines from the outside in to a Contours, which joins neighbours with blended
 * bands, fills the last one and hands the mesh to the painter.
 */
#include "engine/ui/visuals/box_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/slot.h"
#include "engine/graphics/texture_atlas.h"
#include "engine/ui/ui_rect.h"

namespace Engine {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

struct RoundedRect {
  Rect rect;
  float radius = 0;

  /// Negative margins grow it.
  [[nodiscard]] RoundedRect Shrunk(Insets margins) const {
    Rect inner = margins.Inside(rect);
    // Margins larger than the rect make its edges cross; both then move to their midpoint. A width
    // of 10 with margins of 8 gives edges 8 and 2, which collapse to 5.
    inner = {glm::min(inner.min, inner.Center()), glm::max(inner.max, inner.Center())};
    // Taking the margin off the radius keeps the arcs concentric: radius 8 becomes 5 at margin 3,
    // and 11 at margin -3. The left margin stands for all sides here.
    return RoundedRect{inner, radius - margins.left}.Limited();
  }

  // Caps the radius at half the shorter side, so kRound in a 100 by 40 box becomes 20, a pill.
  [[nodiscard]] RoundedRect Limited() const {
    return {rect, std::max(0.0f, std::min({radius, rect.Size().x / 2, rect.Size().y / 2}))};
  }

  [[nodiscard]] bool Contains(Vec2 point) const {
    // The arc centres span the rect less its radius. In a 10 by 10 box of radius 4, the point (1,
    // 1) is nearest to centre (4, 4), about 4.24 away, and so lies outside the corner.
    const Rect centers = Insets(radius).Inside(rect);
    return rect.Contains(point) && glm::distance(point, glm::clamp(point, centers.min, centers.max)) <= radius;
  }
};

struct BoxShape {
  RoundedRect box;
  RoundedRect face;
};

// Sink lowers the top of the box and takes as much off the face's bottom margin, so the face moves
// without changing height. With border 2, lip 6 and sink 4, the face's top goes from 2 to 6 below
// the area's top, and its bottom from 8 to 4 above the area's bottom.
BoxShape ShapeOf(const Rect& area, const BoxStyle& style) {
  const RoundedRect box = RoundedRect{Insets(0, 0, style.sink, 0).Inside(area), style.radius}.Limited();
  return {box, box.Shrunk({style.border, style.border, style.border, style.border + style.lip - style.sink})};
}

/// A colour that shades from the top of whatever outline it is given to its bottom.
struct Shading {
  Color top;
  Color bottom = top;

  // Changes alpha alone, so an edge fading to nothing keeps its hue.
  [[nodiscard]] Shading Faded(float alpha) const {
    return {top.WithAlpha(top.a * alpha), bottom.WithAlpha(bottom.a * alpha)};
  }
};

/// Builds a shape from outlines, each inside the one before, with the colour blending across the band between them.
class Contours {
 public:
  Contours(Painter& painter, Color tint, float radius) : _painter(painter), _tint(tint) {
    // Enough segments to keep within a fifth of a pixel of the true arc.
    const float radiusPixels = radius / painter.PixelLength();
    // A radius of 16 pixels gives 5 segments, so 6 points a corner and 24 an outline. Radius 0
    // still gets one segment.
    const int segments = std::clamp(static_cast<int>(std::ceil(1.25f * std::sqrt(radiusPixels))), 1, 32);
    for (int step = 0; step <= segments; ++step) {
      const float angle = kQuarterTurn * static_cast<float>(step) / static_cast<float>(segments);
      _arc.emplace_back(std::cos(angle), std::sin(angle));
    }
  }

  // All outlines share one arc and so have equal point counts, which lets point i of one join
  // point i of the one before.
  void Add(const RoundedRect& outline, const Shading& shading) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    AddPoints(outline, shading);
    // The first outline has nothing to join, so it adds points but no triangles. The modulo below
    // closes the ring.
    for (uint32_t i = 0; first > 0 && i < PointCount(); ++i) {
      const uint32_t here = first + i;
      const uint32_t next = first + (i + 1) % PointCount();
      _indices.insert(_indices.end(),
                      {here, next, here - PointCount(), next, next - PointCount(), here - PointCount()});
    }
  }

  /// A smooth step from one colour to the next along the outline.
  void AddEdge(const RoundedRect& outline, const Shading& outside, const Shading& inside) {
    const float halfPixel = _painter.PixelLength() / 2;
    Add(outline.Shrunk(-halfPixel), outside);
    Add(outline.Shrunk(halfPixel), inside);
  }

  /// Fills the last outline, in level strips.
  void Fill() {
    // Needs at least one outline. Its first and last points are the two bottom ends, and walking
    // inwards from both pairs points of equal height. As colour depends on height alone, the
    // strips shade without diagonal creases.
    const auto first = static_cast<uint32_t>(_vertices.size()) - PointCount();
    for (uint32_t right = first, left = first + PointCount() - 1; right + 1 < left; ++right, --left) {
      _indices.insert(_indices.end(), {right, left, right + 1, left, left - 1, right + 1});
    }
  }

  void Paint() { _painter.AddTriangles(_white, _vertices, _indices); }

 private:
  [[nodiscard]] uint32_t PointCount() const { return static_cast<uint32_t>(4 * _arc.size()); }

  /// Anticlockwise from the bottom of the bottom right corner.
  void AddPoints(const RoundedRect& outline, const Shading& shading) {
    const Rect centers = Insets(outline.radius).Inside(outline.rect);
    const Vec2 uv = _white.Uv({0.5f, 0.5f});
    // The floor avoids dividing by zero for an outline that has collapsed to a line.
    const float height = std::max(outline.rect.Size().y, 0.001f);
    Vec2 from(0, -1);
    for (const Vec2& center :
         {Vec2(centers.max.x, centers.min.y), centers.max, Vec2(centers.min.x, centers.max.y), centers.min}) {
      // A quarter turn anticlockwise: (0, -1) becomes (1, 0), where the next corner starts.
      const Vec2 to(-from.y, from.x);
      for (const Vec2& step : _arc) {
        const Vec2 point = center + (from * step.x + to * step.y) * outline.radius;
        const Color color = Lerp(shading.bottom, shading.top, (point.y - outline.rect.min.y) / height);
        _vertices.push_back({point, uv, color * _tint});
      }
      from = to;
    }
  }

  Painter& _painter;
  Color _tint;
  const TextureRegion& _white = Slot<TextureAtlas>().White();
  std::vector<Vec2> _arc;
  std::vector<PaintVertex> _vertices;
  std::vector<uint32_t> _indices;
};

// A shadow of 30 drops by 10 and fades from full strength 12 inside the cast outline, through a
// quarter at 9 outside, to nothing at 24 outside. It follows the tint's alpha but not its colour.
void PaintShadow(Painter& painter, const RoundedRect& box, const BoxStyle& style, float alpha) {
  const float drop = style.shadow / 3;
  const RoundedRect cast{{box.rect.min - Vec2(0, drop), box.rect.max - Vec2(0, drop)}, box.radius};
  const Shading shading = Shading{style.shadowColor}.Faded(alpha);
  Contours contours(painter, Color::White(), box.radius / 2);
  contours.Add(cast.Shrunk(-style.shadow * 0.8f), shading.Faded(0));
  contours.Add(cast.Shrunk(-style.shadow * 0.3f), shading.Faded(0.25f));
  contours.Add(cast.Shrunk(style.shadow * 0.4f), shading);
  // Most of the middle is hidden, and painting it would double the cost of a large panel.
  if (style.bottom.a < 1 || alpha < 1) contours.Fill();
  contours.Paint();
}

void PaintGloss(Painter& painter, const RoundedRect& face, float gloss, Color tint) {
  const float height = face.rect.Size().y;
  const float margin = std::min(3.0f, height * 0.12f);
  const float sides = margin + face.radius * 0.22f;
  // At a face height of 50 the sheen starts 3 below the top and ends 26 above the bottom. On a
  // narrow face the side margins can leave nothing.
  const RoundedRect sheen = face.Shrunk({sides, sides, margin, height * 0.52f});
  if (sheen.rect.IsEmpty()) return;
  const Shading shading{Color::White().WithAlpha(gloss), Color::White().WithAlpha(gloss * 0.2f)};
  Contours contours(painter, tint, sheen.radius);
  contours.AddEdge(sheen, shading.Faded(0), shading);
  contours.Fill();
  contours.Paint();
}

}  // namespace

void PaintBox(Painter& painter, const Rect& area, const BoxStyle& style, Color tint) {
  if (area.IsEmpty()) return;
  const auto [box, face] = ShapeOf(area, style);
  const Shading faceShading{style.top, style.bottom};
  const Shading borderShading{style.borderColor};
  const bool hasBorder = style.border > 0 || style.lip > 0;

  if (style.shadow > 0) PaintShadow(painter, box, style, tint.a);

  Contours contours(painter, tint, box.radius);
  // Without a border the outer edge takes the face's colours, and Fill closes the box directly.
  const Shading& rim = hasBorder ? borderShading : faceShading;
  if (style.radius > 0) {
    contours.AddEdge(box, rim.Faded(0), rim);
  } else {
    contours.Add(box, rim);  // square boxes have hard edges, so that they tile without seams
  }
  // The face becomes the last outline, so Fill continues its shading rather than the border's.
  if (hasBorder) contours.AddEdge(face, borderShading, faceShading);
  contours.Fill();
  contours.Paint();

  if (style.gloss > 0) PaintGloss(painter, face, style.gloss, tint);
}

bool IsOnFace(const Rect& area, const BoxStyle& style, Vec2 point) { return ShapeOf(area, style).face.Contains(point); }

}  // namespace Engine
