#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

namespace Engine {

/// The two triangles of a quad whose four corners are given in order around it.
inline constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

/// A corner of a flat triangle.
struct DrawVertex {
  Vec2 position{0.0f};  ///< In screen pixels from the bottom left.
  Vec2 uv{0.0f};
  Pixel color{255, 255, 255, 255};  ///< Multiplies the texture.
};

/// Flat, textured, coloured triangles, blended in the order they were added, whichever way they wind. Neighbours with
/// the same texture and clip share a batch, which is one draw call. A list may be kept between frames.
class DrawList {
 public:
  struct Batch {
    std::shared_ptr<const Texture> texture;
    std::optional<PixelRect> clip;
    int firstIndex = 0;
    int indexCount = 0;
  };

  /// Cuts what is added from now on to a block of the screen.
  void SetClip(std::optional<PixelRect> clip) { _clip = clip; }
  [[nodiscard]] const std::optional<PixelRect>& Clip() const { return _clip; }

  /// `indices` count from the first of `vertices`.
  void AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const DrawVertex> vertices,
                    std::span<const std::uint32_t> indices);
  /// Four corners, in order around the quad.
  void AddQuad(const std::shared_ptr<const Texture>& texture, std::span<const DrawVertex, 4> corners);
  /// An upright picture between its bottom left and top right corners.
  void AddImage(const TextureRegion& region, Vec2 min, Vec2 max, Color color);
  /// Adds another list's triangles, with the clips they have there.
  void Append(const DrawList& other);
  void Clear();

  [[nodiscard]] const std::vector<DrawVertex>& Vertices() const { return _vertices; }
  [[nodiscard]] const std::vector<std::uint32_t>& Indices() const { return _indices; }
  [[nodiscard]] const std::vector<Batch>& Batches() const { return _batches; }

 private:
  void AddIndices(const std::shared_ptr<const Texture>& texture, const std::optional<PixelRect>& clip,
                  std::span<const std::uint32_t> indices);

  std::vector<DrawVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;
  std::optional<PixelRect> _clip;
};

}  // namespace Engine
