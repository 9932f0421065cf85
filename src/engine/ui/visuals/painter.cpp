/*
 * Converts shapes from a graphic's units to screen vertices in a draw list. AddQuad goes through
 * AddTriangles, which trims triangles to the half-planes set by CutTo, if there are any, and
 * passes them to Emit. Emit applies the transform and the context's alpha last, so cutting works
 * in the graphic's own units.
 */
#include "engine/ui/visuals/painter.h"

#include <algorithm>

#include "engine/ui/ui_rect.h"

namespace Engine {
namespace {

/// What lies of a convex polygon in the half-plane.
std::vector<PaintVertex> Cut(const std::vector<PaintVertex>& polygon, const HalfPlane& plane) {
  std::vector<PaintVertex> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const PaintVertex& from = polygon[i];
    const PaintVertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = glm::dot(from.position - plane.point, plane.normal);
    const float toDepth = glm::dot(to.position - plane.point, plane.normal);
    // Points on the line count as inside. An edge that crosses adds a blended vertex: depths 3 and
    // -1 give t = 0.75. The differing signs also keep the divisor from being zero.
    if (fromDepth >= 0) kept.push_back(from);
    if ((fromDepth >= 0) == (toDepth >= 0)) continue;
    const float t = fromDepth / (fromDepth - toDepth);
    kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
  }
  return kept;
}

}  // namespace

// The context is copied, so SnapToPixels leaves the caller's unchanged, and Graphic::Draw can
// compare it next time.
Painter::Painter(DrawList& list, const PaintContext& context) : _list(list), _context(context) {
  list.SetClip(context.clip);
}

float Painter::PixelLength() const {
  // Uses the more enlarged axis: at scales 1 and 2 a pixel is 0.5 units. The floor caps the result
  // at 100 when the graphic is scaled to almost nothing.
  return 1 / std::max({glm::length(_context.toScreen[0]), glm::length(_context.toScreen[1]), 0.01f});
}

void Painter::SnapToPixels() { _context.toScreen[2] = glm::round(_context.toScreen[2]); }

void Painter::AddTriangles(const TextureRegion& region, std::span<const PaintVertex> vertices,
                           std::span<const uint32_t> indices) {
  if (_cuts.empty()) return Emit(region, vertices, indices);

  std::vector<PaintVertex> keptVertices;
  std::vector<uint32_t> keptIndices;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    std::vector<PaintVertex> polygon{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
    for (const HalfPlane& plane : _cuts) polygon = Cut(polygon, plane);
    const auto first = static_cast<uint32_t>(keptVertices.size());
    // The cut piece stays convex, so a fan from its first corner covers it: four corners give 0,
    // 1, 2 and 0, 2, 3. Fewer than three give no triangle.
    for (uint32_t corner = 2; corner < polygon.size(); ++corner) {
      keptIndices.insert(keptIndices.end(), {first, first + corner - 1, first + corner});
    }
    keptVertices.insert(keptVertices.end(), polygon.begin(), polygon.end());
  }
  Emit(region, keptVertices, keptIndices);
}

void Painter::AddQuad(const TextureRegion& region, const std::array<Vec2, 4>& corners, Color color, const Rect& part) {
  const std::array<Vec2, 4> points = CornersOf(part);
  std::array<PaintVertex, 4> vertices;
  for (size_t i = 0; i < 4; ++i) vertices[i] = {corners[i], region.Uv(points[i]), color};
  AddTriangles(region, vertices, kQuadIndices);
}

void Painter::Emit(const TextureRegion& region, std::span<const PaintVertex> vertices,
                   std::span<const uint32_t> indices) {
  if (indices.empty()) return;
  // The buffer is a member so that its storage is reused between calls.
  _onScreen.clear();
  for (const PaintVertex& vertex : vertices) {
    _onScreen.push_back({_context.toScreen * Vec3(vertex.position, 1), vertex.uv,
                         ToPixel(vertex.color.WithAlpha(vertex.color.a * _context.alpha))});
  }
  _list.AddTriangles(region.texture, _onScreen, indices);
}

}  // namespace Engine
