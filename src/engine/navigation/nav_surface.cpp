/*
 * Offers its baked mesh to the shared Navigation while the component is enabled.
 */
#include "engine/navigation/nav_surface.h"

#include <algorithm>

#include "engine/core/slot.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"

namespace Engine {

void NavSurface::Bake(const NavGeometry& geometry) {
  // The new mesh is built before the assignment, so a bake that throws leaves the old one in use.
  _mesh = std::make_shared<NavMesh>(geometry);
  if (IsActiveAndEnabled()) OnEnable();
}

std::optional<Vec3> NavSurface::NearestPoint(Vec3 point) const {
  return _mesh ? _mesh->NearestPoint(point) : std::nullopt;
}

void NavSurface::OnEnable() {
  if (_mesh) Slot<Navigation>().SetMesh(_mesh);
}

void NavSurface::OnDisable() {
  Navigation& navigation = Slot<Navigation>();
  // A surface enabled later may have put its own mesh there, which must stay.
  if (_mesh && navigation.Mesh() == _mesh) navigation.SetMesh(nullptr);
}

void SetPathFindingIterationsPerFrame(int iterations) {
  // With 0, the search loop would never run and agents would wait forever.
  Slot<Navigation>().iterationsPerFrame = std::max(iterations, 1);
}

}  // namespace Engine
