/*
 * Collects triangles into shared vertex and index lists, cut into batches with one texture and one
 * clip. Quads and images go through `AddTriangles`, which like `Append` uses `AddIndices`. That
 * counts from the present number of vertices, so it must run before the new vertices are added.
 */
#include "engine/graphics/draw_list.h"

#include <array>

namespace Engine {

void DrawList::AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
  AddIndices(texture, _clip, indices);
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuad(const std::shared_ptr<const Texture>& texture, std::span<const DrawVertex, 4> corners) {
  AddTriangles(texture, corners, kQuadIndices);
}

void DrawList::AddImage(const TextureRegion& region, Vec2 min, Vec2 max, Color color) {
  const Pixel pixel = ToPixel(color);
  const auto corner = [&](Vec2 point) { return DrawVertex{glm::mix(min, max, point), region.Uv(point), pixel}; };
  AddQuad(region.texture, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void DrawList::Append(const DrawList& other) {
  for (const Batch& batch : other._batches) {
    // These indices already count from the first vertex of `other`, so one shift fits all its
    // batches, and the vertices follow once at the end.
    AddIndices(batch.texture, batch.clip, std::span(other._indices).subspan(batch.firstIndex, batch.indexCount));
  }
  _vertices.insert(_vertices.end(), other._vertices.begin(), other._vertices.end());
}

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _clip.reset();
}

/// The indices are those of vertices about to be added.
void DrawList::AddIndices(const std::shared_ptr<const Texture>& texture, const std::optional<PixelRect>& clip,
                          std::span<const std::uint32_t> indices) {
  // The callers add their vertices even so, which keeps the indices of later batches right.
  if (indices.empty() || (clip && clip->IsEmpty())) return;
  // Only the latest batch is extended, which keeps the order of drawing.
  if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != clip) {
    _batches.push_back({texture, clip, static_cast<int>(_indices.size()), 0});
  }
  _batches.back().indexCount += static_cast<int>(indices.size());

  const auto base = static_cast<std::uint32_t>(_vertices.size());
  // With 8 vertices present, index 2 becomes 10.
  for (const std::uint32_t index : indices) _indices.push_back(base + index);
}

}  // namespace Engine
