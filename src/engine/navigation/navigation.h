#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/scene/live_list.h"

namespace Engine {

class NavAgent;
class NavMesh;

/// Finds the agents' paths, in the order they asked and within a budget for each frame, and then walks them.
class Navigation final : public Owner {
 public:
  Navigation();

  [[nodiscard]] const std::shared_ptr<NavMesh>& Mesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<NavMesh> mesh);

  void Enqueue(NavAgent& agent) { _waiting.push_back(&agent); }
  void Withdraw(NavAgent& agent);

  LiveList<NavAgent> agents;
  int iterationsPerFrame = 100;

 private:
  void Step();
  void FindPaths();
  void BeginSearch(const NavAgent& agent);

  std::shared_ptr<NavMesh> _mesh;
  std::deque<NavAgent*> _waiting;
  /// The goal of the search under way, which is for the first of those waiting.
  std::optional<Vec3> _searchGoal;
  float _berthShare = 0;
};

}  // namespace Engine
