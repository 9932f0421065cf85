#include "game/visitors/crowd_spacing.h"

#include <algorithm>
#include <utility>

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

/// Squares are twice the elbow room wide, so four of them hold everyone within reach. The grid repeats over the park.
constexpr int kGridSide = 32;
constexpr int kNobody = -1;

glm::ivec2 SquareOf(Vec3 position) { return glm::floor(Vec2(position.x, position.z) / (2 * kElbowRoom)); }

size_t SlotOf(glm::ivec2 square) { return (square.x & (kGridSide - 1)) * kGridSide + (square.y & (kGridSide - 1)); }

/// What the other gets; the one gets the opposite.
Vec3 PushBetween(Vec3 one, Vec3 other) {
  const Vec3 gap = (other - one) * Vec3(1, 0, 1);
  if (glm::dot(gap, gap) >= kElbowRoom * kElbowRoom) return {};
  const float distance = glm::length(gap);
  return (distance > 0 ? gap / distance : Vec3(1, 0, 0)) * (kElbowRoom - distance) / 2.0f;
}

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

/// Each figure meets those already filed in the squares around it, and is then filed in its own.
void CrowdSpacing::FindPushes() {
  _lastInSquare.assign(kGridSide * kGridSide, kNobody);
  for (int index = 0; index < std::ssize(_figures); ++index) {
    Figure& one = _figures[index];
    const glm::ivec2 nearest = SquareOf(one.position - kElbowRoom);
    for (const glm::ivec2& offset : {glm::ivec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
      for (int other = _lastInSquare[SlotOf(nearest + offset)]; other != kNobody; other = _figures[other].previous) {
        const Vec3 push = PushBetween(one.position, _figures[other].position);
        one.push -= push;
        _figures[other].push += push;
      }
    }
    one.previous = std::exchange(_lastInSquare[SlotOf(SquareOf(one.position))], index);
  }
}

}  // namespace Vantoly
