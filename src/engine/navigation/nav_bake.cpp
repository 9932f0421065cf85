/*
 * Turns ground outlines into a searchable Detour mesh by way of a Recast grid. BakePolygons drives
 * the stages in a fixed order: bounds on whole cells, a field of blocked cells, the patches
 * painted over it, erosion and tracing into polygons, and the link into a mesh. Painting and
 * tracing both change the same compact heightfield in place. A stage that fails throws through
 * Require, and the handles then free what earlier stages allocated.
 */
#include "engine/navigation/nav_bake.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// The ground is level, so heights only have to be consistent.
constexpr float kCellHeight = 0.1f;
// Each column gets one span with nothing above it, and all tops are level, so neither limit closes
// off a cell.
constexpr int kHeadroomCells = 3;
constexpr int kClimbCells = 1;

/// Recast paints no cell that is already unwalkable, so until all is painted "not walkable" is an area of its own.
constexpr unsigned char kBlockedArea = 1;

// Sizes in cells, so their extent in the world follows cellSize: at 0.25 an isolated patch under 8
// cells, half a square unit, is dropped, and edges are split beyond 12 units.
constexpr int kSmallestIslandCells = 8;
constexpr int kMergedRegionCells = 400;
constexpr float kEdgeErrorCells = 0.9f;
constexpr int kLongestEdgeCells = 48;
// At a cell size of 0.25 this allows about 1000 by 1000 units.
constexpr float kMostCells = 16e6f;

template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

void Require(bool holds, const char* problem) {
  if (!holds) throw std::runtime_error(std::string("The navigation mesh cannot be baked: ") + problem + ".");
}

/// The floors with a margin of two cells, on whole cells so that a bake does not depend on where the ground ends.
Rect BoundsOf(const NavGeometry& geometry) {
  // Starts inside out, so that the first floor point sets both ends; without any floor it stays
  // that way.
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const NavGeometry::Patch& patch : geometry.patches) {
    // Obstacles only take ground away, so they do not widen the bounds.
    if (!patch.isWalkable) continue;
    for (const Vec2& point : patch.shape) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  Require(!bounds.IsEmpty(), "there is no floor");
  const float cell = geometry.cellSize;
  // Compared as floats and before any division by the cell size, so a zero, negative or NaN size
  // ends here.
  Require(cell > 0 && bounds.Size().x * bounds.Size().y < kMostCells * cell * cell, "the cells are too small");
  // With cells of 0.25, a floor from 0.1 to 3.1 gives cells -2 to 15, which is -0.5 to 3.75.
  return {(glm::floor(bounds.min / cell) - 2.0f) * cell, (glm::ceil(bounds.max / cell) + 2.0f) * cell};
}

/// One blocked cell for every square of the bounds.
Handle<rcCompactHeightfield> LayCells(rcContext& context, const Rect& bounds, float cellSize) {
  const Vec3 min(bounds.min.x, 0, bounds.min.y);
  const Vec3 max(bounds.max.x, 1, bounds.max.y);
  // The bounds already span whole cells; rounding removes float error that truncation could turn
  // into a lost column.
  const glm::ivec2 size = glm::round(bounds.Size() / cellSize);

  const Handle<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  bool isLaid = rcCreateHeightfield(&context, *field, size.x, size.y, &min.x, &max.x, cellSize, kCellHeight);
  for (int z = 0; z < size.y; ++z) {
    for (int x = 0; x < size.x; ++x) isLaid = isLaid && rcAddSpan(&context, *field, x, z, 0, 1, kBlockedArea, 0);
  }
  Handle<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(isLaid && rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *field, *cells), "out of memory");
  return cells;
}

void Paint(rcContext& context, const NavGeometry& geometry, rcCompactHeightfield& cells) {
  for (const NavGeometry::Patch& patch : geometry.patches) {
    // Fewer than three points enclose nothing, and front() below needs at least one.
    if (patch.shape.size() < 3) continue;
    std::vector<Vec3> outline;
    for (const Vec2& point : patch.shape) outline.emplace_back(point.x, 0, point.y);
    // Despite its name, this tests each cell by edge crossings, which holds for any outline.
    rcMarkConvexPolyArea(&context, &outline.front().x, static_cast<int>(outline.size()), 0, 1,
                         patch.isWalkable ? RC_WALKABLE_AREA : kBlockedArea, cells);
  }
  // Has to follow the last patch: from here on blocked cells are holes, and erosion measures its
  // distance from them.
  std::ranges::replace(std::span(cells.areas, static_cast<size_t>(cells.spanCount)), kBlockedArea, RC_NULL_AREA);
}

// Erosion comes first, so the polygons cover where an agent's centre may be, not its whole body.
// Each later step reads what the one before left in the cells, and the chain stops at the first
// failure.
Handle<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& cells, int radiusCells) {
  const Handle<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  Handle<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  Require(rcErodeWalkableArea(&context, radiusCells, cells) && rcBuildDistanceField(&context, cells) &&
              rcBuildRegions(&context, cells, 0, kSmallestIslandCells, kMergedRegionCells) &&
              rcBuildContours(&context, cells, kEdgeErrorCells, kLongestEdgeCells, *contours),
          "the ground is too intricate");
  // Recast does not count an empty result as a failure, so it is tested here; streets narrower
  // than twice the radius can lead to it.
  Require(contours->nconts > 0, "no floor is left that an agent fits on");
  Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons), "the ground is too intricate");
  std::fill_n(polygons->flags, polygons->npolys, 1);  // the default filter passes only flagged polygons
  return polygons;
}

std::shared_ptr<dtNavMesh> Link(const rcPolyMesh& polygons) {
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.cs = polygons.cs;
  params.ch = polygons.ch;
  params.walkableClimb = kClimbCells * kCellHeight;
  params.buildBvTree = true;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);

  std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
  unsigned char* data = nullptr;
  int size = 0;
  // The flag hands the data to the mesh, which frees it together with itself. The arrays in params
  // are only read during the build, so the polygon mesh may go afterwards.
  Require(dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)),
          "the ground is too intricate");
  return mesh;
}

}  // namespace

// The radius is rounded up to cells: 0.3 over cells of 0.25 is 1.2, so 2 cells, or 0.5 units, are
// eroded.
std::shared_ptr<dtNavMesh> BakePolygons(const NavGeometry& geometry) {
  rcContext context(false);
  const Handle<rcCompactHeightfield> cells = LayCells(context, BoundsOf(geometry), geometry.cellSize);
  Paint(context, geometry, *cells);
  return Link(*TracePolygons(context, *cells, static_cast<int>(std::ceil(geometry.agentRadius / geometry.cellSize))));
}

}  // namespace Engine
