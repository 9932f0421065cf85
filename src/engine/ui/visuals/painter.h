#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace Engine {

/// Everything outside a graphic that its triangles depend on.
struct PaintContext {
  /// In the graphic's own units.
  Rect rect;
  glm::mat3x2 toScreen{1};
  /// The canvas's scale. Glyphs and sprites are made for it, not for whatever an animation scales them to.
  float pixelsPerUnit = 1;
  float alpha = 1;
  std::optional<PixelRect> clip;

  bool operator==(const PaintContext&) const = default;
};

/// A corner of a shape, in a graphic's own units.
struct PaintVertex {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};
  Color color;
};

/// The side of a line through `point` that `normal` points to.
struct HalfPlane {
  Vec2 point;
  Vec2 normal;
};

/// Takes a graphic's shapes to the screen.
class Painter {
 public:
  Painter(DrawList& list, const PaintContext& context);

  [[nodiscard]] const PaintContext& Context() const { return _context; }

  /// How long a screen pixel is, in the graphic's units.
  [[nodiscard]] float PixelLength() const;
  /// Moves what follows so that the graphic's origin lies on a whole pixel.
  void SnapToPixels();
  /// Keeps, of what follows, only what lies in all of the half-planes.
  void CutTo(std::vector<HalfPlane> cuts) { _cuts = std::move(cuts); }

  void AddTriangles(const TextureRegion& region, std::span<const PaintVertex> vertices,
                    std::span<const uint32_t> indices);
  /// Shows `part` of the region, in fractions of it, between corners in the order of `CornersOf`.
  void AddQuad(const TextureRegion& region, const std::array<Vec2, 4>& corners, Color color,
               const Rect& part = {{0, 0}, {1, 1}});

 private:
  void Emit(const TextureRegion& region, std::span<const PaintVertex> vertices, std::span<const uint32_t> indices);

  DrawList& _list;
  PaintContext _context;
  std::vector<HalfPlane> _cuts;
  std::vector<DrawVertex> _onScreen;
};

}  // namespace Engine
