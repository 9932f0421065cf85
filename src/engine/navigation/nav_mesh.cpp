/*
 * Answers nearest-point questions on the baked mesh and searches for one path at a time, in
 * slices. BeginSearch snaps both ends to polygons and starts the query, ContinueSearch feeds it
 * iterations, and FinishSearch turns the resulting corridor of polygons into corners. The ends,
 * the berth and the query stay in Detour between calls, so a new search overwrites the last.
 * Queries run at y = 0, and points get the geometry's height only on the way out.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <new>
#include <vector>

#include "engine/navigation/nav_bake.h"

namespace Engine {
namespace {

constexpr int kSearchNodes = 8192;
// In polygons. A longer corridor is cut off before the goal, and its path counts as partial.
constexpr int kLongestCorridor = 1024;
constexpr float kSnapDistance = 4;
/// Corners lie on the edge of the mesh, where a ray is neither in nor out: rays start and end this far along.
constexpr float kNudge = 0.02f;

struct Spot {
  dtPolyRef polygon = 0;
  Vec3 point{0};
};

}  // namespace

/// The queries, all of them in the plane of the baked polygons.
struct NavMesh::Detour {
  [[nodiscard]] std::optional<Spot> Snap(Vec3 point, float distance) const;
  [[nodiscard]] float FreeDistance(Vec3 from, Vec3 direction, float limit) const;
  [[nodiscard]] bool IsClear(Vec3 from, Vec3 to) const;

  [[nodiscard]] NavPath FinishSearch();
  void CutDetours(std::vector<Vec3>& corners) const;
  void WidenTurns(std::vector<Vec3>& corners) const;

  float height = 0;
  std::shared_ptr<dtNavMesh> polygons;
  dtNavMeshQuery query;
  dtQueryFilter filter;

  // Either end stays unset when it is too far from the mesh, and the search then ends as Invalid.
  std::optional<Spot> start;
  std::optional<Spot> goal;
  CornerBerth berth;
  std::array<dtPolyRef, kLongestCorridor> corridor{};
};

// Detour searches a box, so the distance is checked again to make the reach round: with a reach of
// 4, a point 3.5 off along both axes is in the box but 4.95 away, and is refused. The height of
// the polygons is flattened out so that it does not count.
std::optional<Spot> NavMesh::Detour::Snap(Vec3 point, float distance) const {
  point.y = 0;
  const Vec3 reach(distance, 1, distance);
  Spot spot;
  query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
  spot.point.y = 0;
  if (!spot.polygon || glm::distance(spot.point, point) > distance) return std::nullopt;
  return spot;
}

// `direction` must have unit length. Answers 0 when even the first nudge leads off the mesh.
// Detour reports a huge t for a ray that meets no wall, hence the cap at 1, which yields the full
// limit.
float NavMesh::Detour::FreeDistance(Vec3 from, Vec3 direction, float limit) const {
  const std::optional<Spot> spot = Snap(from + direction * kNudge, kNudge / 4);
  if (!spot) return 0;
  const Vec3 end = from + direction * limit;
  dtRaycastHit hit{};
  query.raycast(spot->polygon, &spot->point.x, &end.x, &filter, 0, &hit);
  return std::min(hit.t, 1.0f) * limit;
}

// Legs of up to 0.04 pass without a ray, which also avoids dividing by a zero length. Longer ones
// may fall short by one nudge, because the far end may itself lie on the edge: a leg of 5 needs
// 4.98.
bool NavMesh::Detour::IsClear(Vec3 from, Vec3 to) const {
  const float length = glm::distance(from, to);
  return length <= 2 * kNudge || FreeDistance(from, (to - from) / length, length) >= length - kNudge;
}

NavPath NavMesh::Detour::FinishSearch() {
  int length = 0;
  query.finalizeSlicedFindPath(corridor.data(), &length, kLongestCorridor);
  if (length == 0) return {PathStatus::Invalid, {}};

  // A search that cannot reach the goal still gives the corridor that came nearest, so only its
  // last polygon tells the two cases apart.
  const bool arrives = corridor[static_cast<size_t>(length - 1)] == goal->polygon;
  NavPath path{arrives ? PathStatus::Complete : PathStatus::Partial,
               std::vector<Vec3>(static_cast<size_t>(length) + 2)};
  int count = 0;
  query.findStraightPath(&start->point.x, &goal->point.x, corridor.data(), length, &path.corners.front().x, nullptr,
                         nullptr, &count, static_cast<int>(path.corners.size()));
  path.corners.resize(static_cast<size_t>(count));

  for (Vec3& corner : path.corners) corner.y = 0;
  // Needless corners go first, so that only real turns are widened. Both steps cast rays and need
  // y = 0, so the height is set after them.
  CutDetours(path.corners);
  WidenTurns(path.corners);
  for (Vec3& corner : path.corners) corner.y = height;
  return path;
}

// The search measures between the middles of edges, so on open ground it may touch a corner that is not in the way.
void NavMesh::Detour::CutDetours(std::vector<Vec3>& corners) const {
  for (size_t i = 1; i + 1 < corners.size();) {
    if (IsClear(corners[i - 1], corners[i + 1])) {
      // The index stays, so the next corner is tested against the same predecessor. The first and
      // last corners are never removed.
      corners.erase(corners.begin() + static_cast<ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// Moves each corner away from what it bends round, as long as both of its legs stay on the mesh.
void NavMesh::Detour::WidenTurns(std::vector<Vec3>& corners) const {
  if (berth.width <= 0) return;
  // Bends are measured on the unmoved corners, while the clearance tests below use the corners
  // already moved, since those legs are the ones walked.
  const std::vector<Vec3> tight = corners;
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    const Vec3 corner = corners[i];
    // Points to the outside of the turn: walking +z and then +x gives (0, 0, 1) - (1, 0, 0) = (-1,
    // 0, 1).
    const Vec3 bend = glm::normalize(corner - tight[i - 1]) - glm::normalize(tight[i + 1] - corner);
    // Skips straight runs; written as a negation, it also skips the NaN that coinciding corners
    // produce.
    if (!(glm::length(bend) > 1e-3f)) continue;

    const Vec3 outward = glm::normalize(bend);
    const float width =
        std::min({berth.width, glm::distance(corner, corners.front()), glm::distance(corner, corners.back())});
    // Keeping to one side of the street, or else all paths would cross in the middle of every S-bend.
    const bool turnsLeft = glm::cross(corner - tight[i - 1], outward).y > 0;
    // With a share of 0.2 and 5 units free, a left turn moves 1 unit out and a right turn 4, so
    // both pass 1 unit from the left side.
    const float wanted = (turnsLeft ? berth.share : 1 - berth.share) * FreeDistance(corner, outward, width);
    // If neither the full nor the half distance leaves both legs clear, the corner stays where it
    // is.
    for (const float distance : {wanted, wanted / 2}) {
      const Vec3 moved = corner + outward * distance;
      if (!IsClear(moved, corners[i - 1]) || !IsClear(moved, corners[i + 1])) continue;
      corners[i] = moved;
      break;
    }
  }
}

NavMesh::NavMesh(const NavGeometry& geometry) : _detour(std::make_unique<Detour>()) {
  _detour->height = geometry.height;
  _detour->polygons = BakePolygons(geometry);
  if (dtStatusFailed(_detour->query.init(_detour->polygons.get(), kSearchNodes))) throw std::bad_alloc();
}

// Stands here because destroying the unique_ptr needs the complete Detour.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point) const {
  const std::optional<Spot> spot = _detour->Snap(point, kSnapDistance);
  if (!spot) return std::nullopt;
  return Vec3(spot->point.x, _detour->height, spot->point.z);
}

void NavMesh::BeginSearch(Vec3 from, Vec3 to, CornerBerth berth) {
  Detour& detour = *_detour;
  detour.start = detour.Snap(from, kSnapDistance);
  detour.goal = detour.Snap(to, kSnapDistance);
  detour.berth = berth;
  if (!detour.start || !detour.goal) return;
  detour.query.initSlicedFindPath(detour.start->polygon, detour.goal->polygon, &detour.start->point.x,
                                  &detour.goal->point.x, &detour.filter);
}

std::optional<NavPath> NavMesh::ContinueSearch(int& iterations) {
  if (!_detour->start || !_detour->goal) {
    // Charging for a hopeless search too keeps a caller that loops on its budget from running
    // through any number of them in one frame.
    --iterations;
    return NavPath{PathStatus::Invalid, {}};
  }
  int spent = 0;
  const dtStatus status = _detour->query.updateSlicedFindPath(iterations, &spent);
  // A search within one polygon is over at once and spends nothing, yet still costs one.
  iterations -= std::max(spent, 1);
  if (dtStatusInProgress(status)) return std::nullopt;
  return _detour->FinishSearch();
}

}  // namespace Engine
