/*
 * Bakes pieces of scenery into world-space triangles, sorted into square cells by x and z. The
 * constructor splits the pieces among threads, each filling its own map of cells, then turns every
 * cell into a chunk with a box around its triangles and the shadows they may cast. Affects and
 * Collect test that box against a view; Collect then sorts the triangles of the chunks it passes
 * by the way they face. Nothing changes after construction, so a moved piece needs a new object.
 */
#include "engine/world/drawing/merged_scenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <thread>

#include "engine/world/drawing/lighting.h"

namespace Engine {
namespace {

constexpr float kChunkSide = 4;
/// What lies lower than this is ground, and casts no shadow.
constexpr float kGroundHeight = 0.12f;
/// Shadows fall no lower than this.
constexpr float kLowestGround = -1.5f;
constexpr float kShadowBlur = 0.5f;
/// Fewer pieces than this are not worth a thread.
constexpr size_t kPiecesPerPart = 200;

using Triangle = std::array<SceneryVertex, 3>;

// The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling. It
// needs an invertible matrix, which CellsOf checks first. A zero normal stays zero, thanks to the
// lower bound on the divisor.
std::vector<SceneryVertex> Placed(const Scenery::Piece& piece, const Mat4& toWorld) {
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(toWorld)));
  std::vector<SceneryVertex> vertices;
  vertices.reserve(piece.mesh->vertices.size());
  for (const MeshVertex& vertex : piece.mesh->vertices) {
    const Vec3 normal = turn * vertex.normal;
    vertices.push_back({toWorld * Vec4(vertex.position, 1),
                        Vec4(normal * (127 / std::max(glm::length(normal), 1e-9f)), 0),
                        ToPixel(vertex.color * piece.tints[vertex.tint])});
  }
  return vertices;
}

/// Large triangles go into larger cells, so that they do not stretch the bounds of the small ones around them.
std::array<int, 3> CellOf(const Triangle& triangle) {
  const Vec3 corner = triangle[0].position;
  const Vec3 extent = glm::max(glm::abs(triangle[1].position - corner), glm::abs(triangle[2].position - corner));
  // The side is part of the key, so cells of the two sizes never mix. A corner at x = 9 falls in
  // cell 2 of side 4 if the triangle spans 3 units, but in cell 0 of side 16 if it spans 5. Height
  // does not count.
  const float side = std::max(extent.x, extent.z) > kChunkSide ? 4 * kChunkSide : kChunkSide;
  return {static_cast<int>(side), static_cast<int>(std::floor(corner.x / side)),
          static_cast<int>(std::floor(corner.z / side))};
}

// Needs at least one vertex. CellsOf creates a cell only when it has a triangle to put in it.
MeshBounds ReachOf(std::span<const SceneryVertex> vertices) {
  MeshBounds box{vertices[0].position, vertices[0].position};
  for (const SceneryVertex& vertex : vertices) {
    box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
  }
  if (box.max.y < kGroundHeight) return box;

  // Follows the sunlight from the top of the box down to the lowest ground. A top at 2.5 gives a
  // factor of -5 and a cast of (1.8, -4, 2.4).
  const Vec3 cast = kToSun * ((kLowestGround - box.max.y) / kToSun.y);
  MeshBounds reach{glm::min(box.min, box.min + cast) - kShadowBlur, glm::max(box.max, box.max + cast) + kShadowBlur};
  // The cast was measured from the top, so adding it to the bottom reaches too deep; this sets the
  // true lower limit.
  reach.min.y = std::min(box.min.y, kLowestGround);
  return reach;
}

using Cells = std::map<std::array<int, 3>, std::vector<SceneryVertex>>;

Cells CellsOf(std::span<const Scenery::Piece> pieces, const Mat4& localToWorld) {
  Cells cells;
  auto cell = cells.end();  // a triangle mostly lies in the cell of the one before
  for (const Scenery::Piece& piece : pieces) {
    const Mat4 toWorld = localToWorld * piece.placement;
    const float volume = glm::determinant(glm::mat3(toWorld));
    // Skips pieces flattened to no volume, and those whose matrix holds infinities or NaN, before
    // Placed inverts it.
    if (!std::isnormal(volume)) continue;

    const std::vector<SceneryVertex> vertices = Placed(piece, toWorld);
    const std::vector<std::uint32_t>& indices = piece.mesh->indices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      Triangle triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
      if (volume < 0) std::swap(triangle[1], triangle[2]);  // a mirror turns faces inside out
      const std::array<int, 3> key = CellOf(triangle);
      if (cell == cells.end() || cell->first != key) cell = cells.try_emplace(key).first;
      cell->second.insert(cell->second.end(), triangle.begin(), triangle.end());
    }
  }
  return cells;
}

bool Sees(const WorldView& view, const MeshBounds& box) { return view.Sees(box.Center(), box.Size() / 2.0f); }

}  // namespace

MergedScenery::MergedScenery(std::span<const Scenery::Piece> pieces, const Mat4& localToWorld) {
  // A park's scenery is thousands of pieces, merged in parts side by side. Each part keeps its own chunks: joining them
  // would cost more than the few extra chunks do.
  const size_t cores = std::max(1U, std::thread::hardware_concurrency());
  const size_t partCount = std::clamp<size_t>(pieces.size() / kPiecesPerPart, 1, cores);
  std::vector<Cells> parts(partCount);
  // Neighbouring parts share their border, so no piece is lost or taken twice: 401 pieces in two
  // parts split at 200.
  const auto firstOf = [&](size_t part) { return pieces.size() * part / partCount; };
  const auto mergePart = [&](size_t part) {
    parts[part] = CellsOf(pieces.subspan(firstOf(part), firstOf(part + 1) - firstOf(part)), localToWorld);
  };
  {
    // The threads join when this block ends, so every part is complete before the chunks are
    // counted. Each writes only its own element of parts.
    std::vector<std::jthread> helpers;
    for (size_t part = 1; part < partCount; ++part) helpers.emplace_back(mergePart, part);
    mergePart(0);
  }

  size_t chunkCount = 0;
  for (const Cells& cells : parts) chunkCount += cells.size();
  _chunks.reserve(chunkCount);
  for (Cells& cells : parts) {
    for (auto& [key, vertices] : cells) {
      // The reach must be measured before the vertices are moved away.
      const MeshBounds reach = ReachOf(vertices);
      _chunks.push_back({std::move(vertices), reach});
    }
  }
}

bool MergedScenery::Affects(const WorldView& view) const {
  return std::ranges::any_of(_chunks, [&](const Chunk& chunk) { return Sees(view, chunk.reach); });
}

void MergedScenery::Collect(const WorldView& view, std::vector<SceneryVertex>& visible,
                            std::vector<SceneryVertex>& casters) const {
  for (const Chunk& chunk : _chunks) {
    if (!Sees(view, chunk.reach)) continue;
    for (auto corner = chunk.vertices.begin(); corner != chunk.vertices.end(); corner += 3) {
      const Vec3 a = corner[0].position;
      const Vec3 b = corner[1].position;
      const Vec3 c = corner[2].position;
      // Points out of the front face, which relies on the winding that CellsOf restores for
      // mirrored pieces. A triangle may join both lists, or neither; one without area joins
      // neither.
      const Vec3 outward = glm::cross(b - a, c - a);
      if (glm::dot(outward, view.forward) < 0) visible.insert(visible.end(), corner, corner + 3);
      if (glm::dot(outward, kToSun) > 0 && std::max({a.y, b.y, c.y}) >= kGroundHeight) {
        casters.insert(casters.end(), corner, corner + 3);
      }
    }
  }
}

}  // namespace Engine
