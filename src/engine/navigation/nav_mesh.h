#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_path.h"

namespace Engine {

/// Baked ground, and one search over it at a time, which may be spread over frames.
class NavMesh {
 public:
  /// Throws when the geometry leaves nowhere to walk.
  explicit NavMesh(const NavGeometry& geometry);
  ~NavMesh();

  /// The closest walkable point, if there is one within a few steps.
  [[nodiscard]] std::optional<Vec3> NearestPoint(Vec3 point) const;

  /// Drops the search before it, if that has not ended.
  void BeginSearch(Vec3 from, Vec3 to, CornerBerth berth);
  /// Spends from `iterations`, at least one; answers the path once the search has ended.
  [[nodiscard]] std::optional<NavPath> ContinueSearch(int& iterations);

 private:
  struct Detour;

  std::unique_ptr<Detour> _detour;
};

}  // namespace Engine
