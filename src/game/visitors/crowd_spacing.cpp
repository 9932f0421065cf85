#include "game/visitors/crowd_spacing.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/visitors/crowd_behaviour.h"
#include "game/visitors/crowd_controller.h"

namespace Vantoly {
namespace {

/// From middle to middle; a little less than the places in a lane are apart.
constexpr float kElbowRoom = 0.74f;
/// Less than the verge between a path and the nearest fence.
constexpr float kLongestSidestep = 0.55f;
/// The shares, in a second, of a push that is given way to and of a sidestep that is taken back.
constexpr float kYieldRate = 16;
constexpr float kReturnRate = 1.5f;

}  // namespace

void CrowdSpacing::LateUpdate() {
  _figures.clear();
  for (const Ref<CrowdBehaviour>& visitor : _crowd->GetSpawnedCrowdBehaviours()) {
    _figures.push_back({visitor.Get(), visitor->Object().LocalPosition() + visitor->Sidestep()});
  }
  FindPushes();

  const float yielded = Clamp01(kYieldRate * Time::Delta());
  const float kept = 1 - Clamp01(kReturnRate * Time::Delta());
  for (const Figure& figure : _figures) {
    const bool keepsItsPlace = figure.visitor->GetAction() == CrowdActionType::IN_LANE;
    const Vec3 step = figure.visitor->Sidestep() * kept + (keepsItsPlace ? Vec3(0) : figure.push * yielded);
    figure.visitor->SetSidestep(step * (kLongestSidestep / std::max(glm::length(step), kLongestSidestep)));
  }
}

/// In order of x, each figure need only look at the next few.
void CrowdSpacing::FindPushes() {
  std::ranges::sort(_figures, [](const Figure& a, const Figure& b) { return a.position.x < b.position.x; });
  for (auto one = _figures.begin(); one != _figures.end(); ++one) {
    for (auto other = one + 1; other != _figures.end() && other->position.x < one->position.x + kElbowRoom; ++other) {
      if (std::abs(other->position.z - one->position.z) >= kElbowRoom) continue;
      const Vec3 gap = (other->position - one->position) * Vec3(1, 0, 1);
      const float distance = glm::length(gap);
      const Vec3 push = (distance > 0 ? gap / distance : Vec3(1, 0, 0)) * std::max(0.0f, kElbowRoom - distance) / 2.0f;
      one->push -= push;
      other->push += push;
    }
  }
}

}  // namespace Vantoly
