#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/nav_geometry.h"
#include "engine/scene/component.h"

namespace Engine {

class NavMesh;

/// The ground that agents walk on while it is enabled, in world space. There is one at a time: the last enabled.
class NavSurface final : public Component {
 public:
  /// Replaces the mesh; agents under way find new paths. Throws when the geometry leaves nowhere to walk.
  void Bake(const NavGeometry& geometry);

  /// The closest walkable point, if there is one within a few steps.
  [[nodiscard]] std::optional<Vec3> NearestPoint(Vec3 point) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<NavMesh> _mesh;
};

/// Bounds the path finding done in one frame (100 at first); agents take turns, and wait when it is spent.
void SetPathFindingIterationsPerFrame(int iterations);

}  // namespace Engine
