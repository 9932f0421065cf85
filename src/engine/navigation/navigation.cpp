/*
 * In each navigation phase, spends the iteration budget on the queue of waiting agents and then
 * walks the agents. _searchGoal is set only while a search for the front of _waiting is under way,
 * so whatever removes that agent or replaces the mesh must reset it as well.
 */
#include "engine/navigation/navigation.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Navigation::Navigation() { Runtime::Current().On(Phase::Navigation).Add(this, &Navigation::Step); }

void Navigation::SetMesh(std::shared_ptr<NavMesh> mesh) {
  _mesh = std::move(mesh);
  _searchGoal.reset();
  agents.ForEach([](NavAgent& agent) {
    agent.Follow({});
    agent.RequestPath();
  });
}

void Navigation::Withdraw(NavAgent& agent) {
  if (!_waiting.empty() && _waiting.front() == &agent) _searchGoal.reset();
  std::erase(_waiting, &agent);
}

void Navigation::Step() {
  FindPaths();
  const float seconds = Time::Delta();
  // Paths are still found while game time stands still.
  if (seconds <= 0) return;
  // An agent whose search runs over stays where that search began.
  const NavAgent* held = _searchGoal ? _waiting.front() : nullptr;
  agents.ForEach([=](NavAgent& agent) {
    if (&agent != held) agent.Walk(seconds);
  });
}

void Navigation::FindPaths() {
  for (int iterations = iterationsPerFrame; iterations > 0 && !_waiting.empty();) {
    NavAgent& agent = *_waiting.front();
    if (!_searchGoal) BeginSearch(agent);
    std::optional<NavPath> path = _mesh ? _mesh->ContinueSearch(iterations) : NavPath{PathStatus::Invalid, {}};
    // The budget ran out in mid-search; the agent keeps its place at the front and goes on next
    // frame.
    if (!path) return;

    _waiting.pop_front();
    agent._isPathPending = false;
    agent.Follow(std::move(*path));
    // The destination may have changed during the search. The path found is followed meanwhile,
    // and the agent asks again.
    if (std::exchange(_searchGoal, std::nullopt) != agent._destination) agent.RequestPath();
  }
}

// The agent must have a destination. Shares run 0.618, 0.236, 0.854 and so on, advancing with
// every search.
void Navigation::BeginSearch(const NavAgent& agent) {
  // Steps of the golden ratio keep successive walkers well apart, which chance would not.
  _berthShare = std::fmod(_berthShare + std::numbers::phi_v<float>, 1.0f);
  _searchGoal = agent._destination;
  if (_mesh) _mesh->BeginSearch(agent.Object().Position(), *_searchGoal, {agent.spread, _berthShare});
}

}  // namespace Engine
