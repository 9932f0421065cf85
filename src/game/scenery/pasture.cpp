/*
 * Moves a group of animals about a rectangle, each going round the same cycle: rest, walk in a
 * straight line, turn back towards the camera, rest again. The state is not stored but read from
 * the goal, the position and the angle left to settle. A chosen walk is reserved at once, since
 * the measure of free room counts the whole line from an animal's position to its goal. That is
 * why clearance is tested when a walk is chosen and not while it is walked.
 */
#include "game/scenery/pasture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/prelude.h"

namespace Vantoly {
namespace {

constexpr int kPlacingTries = 150;
constexpr float kComfortableRoom = 0.5f;
constexpr int kWalkTries = 3;
constexpr float kShortestWalk = 0.5f;
constexpr float kLongestWalk = 2.8f;
constexpr float kProbeSpacing = 0.15f;
constexpr float kShortestRestSeconds = 1.5f;
constexpr float kLongestRestSeconds = 6;
constexpr float kRetrySeconds = 0.3f;
constexpr float kTurnDegreesPerSecond = 130;
constexpr float kSetOffWithinDegrees = 25;
constexpr float kTowardsCameraDegrees = 140;
constexpr float kFaceShownWithinDegrees = 60;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float lengthSquared = glm::dot(along, along);
  // A resting animal's goal is its position, so its line has no length; part 0 then gives the
  // plain distance to that point and avoids dividing by zero.
  const float part = lengthSquared > 0 ? Clamp01(glm::dot(point - from, along) / lengthSquared) : 0;
  return glm::distance(point, from + along * part);
}

}  // namespace

Pasture::Pasture(Rect area, std::vector<Rect> obstacles, std::uint64_t seed)
    : _area(area), _obstacles(std::move(obstacles)), _random(seed) {}

void Pasture::AddGrazer(float radius, float speed) {
  Grazer grazer{.headingDegrees = kTowardsCameraDegrees + _random.Range(-1.0f, 1.0f) * kFaceShownWithinDegrees,
                .radius = radius,
                .speed = speed,
                .restSeconds = _random.Range(0.0f, kLongestRestSeconds)};
  // Starting at the lowest float makes the first point count even if its room is negative, so the
  // animal always gets a spot.
  float mostRoom = std::numeric_limits<float>::lowest();
  for (int i = 0; i < kPlacingTries && mostRoom < kComfortableRoom; ++i) {
    const Vec2 point = RandomPoint();
    const float room = RoomAt(grazer, point);
    if (room <= mostRoom) continue;
    mostRoom = room;
    grazer.position = grazer.goal = point;
  }
  _grazers.push_back(grazer);
}

void Pasture::Step(float seconds) {
  // Animals are updated in place, one after another, so one that chooses later in the same step
  // already sees the walks chosen before it.
  for (Grazer& grazer : _grazers) {
    if (grazer.goal != grazer.position) {
      Walk(grazer, seconds);
    } else if (grazer.degreesToSettle != 0) {
      Settle(grazer, seconds);
    } else {
      grazer.restSeconds -= seconds;
      if (grazer.restSeconds <= 0) ChooseWalk(grazer);
    }
  }
}

void Pasture::ChooseWalk(Grazer& grazer) {
  for (int i = 0; i < kWalkTries; ++i) {
    const Vec2 offset = _random.InsideUnitCircle() * kLongestWalk;
    if (glm::length(offset) < kShortestWalk || !IsWalkClear(grazer, grazer.position + offset)) continue;
    grazer.goal = grazer.position + offset;
    // This is the rest after the walk: it does not run down until the animal has arrived and
    // settled.
    grazer.restSeconds = _random.Range(kShortestRestSeconds, kLongestRestSeconds);
    return;
  }
  grazer.restSeconds = kRetrySeconds;
}

void Pasture::Walk(Grazer& grazer, float seconds) {
  const Vec2 ahead = grazer.goal - grazer.position;
  // Heading 0 faces +z and 90 faces +x, hence x before z in atan2. The remainder picks the shorter
  // way round: from 350 to 10 the difference of -340 becomes 20.
  const float toTurn = std::remainder(glm::degrees(std::atan2(ahead.x, ahead.y)) - grazer.headingDegrees, 360.0f);
  const float mostTurn = kTurnDegreesPerSecond * seconds;
  grazer.headingDegrees += std::clamp(toTurn, -mostTurn, mostTurn);
  // Tests the angle from before this step's turn. At 0.1 s a step, an animal 30 degrees off turns
  // 13 and stays put, then with 17 left it sets off.
  if (std::abs(toTurn) > kSetOffWithinDegrees) return;

  const float stride = grazer.speed * seconds;
  if (glm::length(ahead) > stride) {
    grazer.position += glm::normalize(ahead) * stride;
    return;
  }
  // Landing exactly on the goal matters, because Step compares the two for equality to see that
  // the walk is over.
  grazer.position = grazer.goal;
  const float toCamera = std::remainder(kTowardsCameraDegrees - grazer.headingDegrees, 360.0f);
  // Only the part beyond 60 degrees either side of the camera heading is left to turn. Heading 0
  // is 140 away, so 80 remain and it ends at 80; within the 60 the result is exactly 0 and the
  // rest starts.
  grazer.degreesToSettle = toCamera - std::clamp(toCamera, -kFaceShownWithinDegrees, kFaceShownWithinDegrees);
}

void Pasture::Settle(Grazer& grazer, float seconds) {
  const float mostTurn = kTurnDegreesPerSecond * seconds;
  const float turn = std::clamp(grazer.degreesToSettle, -mostTurn, mostTurn);
  grazer.headingDegrees += turn;
  grazer.degreesToSettle -= turn;
}

bool Pasture::IsWalkClear(const Grazer& grazer, Vec2 goal) const {
  // An animal that is already squeezed may leave, as long as it gets no tighter.
  const float leastRoom = std::min(RoomAt(grazer, grazer.position), 0.0f);
  // Rounding up keeps the probes no more than 0.15 apart: a walk of 1 unit gets 7. They run from
  // the goal backwards and omit the start, whose room has already set the limit.
  const float probes = std::ceil(glm::distance(grazer.position, goal) / kProbeSpacing);
  for (int i = static_cast<int>(probes); i > 0; --i) {
    if (RoomAt(grazer, Lerp(grazer.position, goal, static_cast<float>(i) / probes)) < leastRoom) return false;
  }
  return true;
}

float Pasture::RoomAt(const Grazer& grazer, Vec2 point) const {
  const Vec2 toEdges = glm::min(point - _area.min, _area.max - point);
  float nearest = std::min(toEdges.x, toEdges.y);
  for (const Rect& obstacle : _obstacles) {
    // Inside an obstacle the clamped point is the point itself, so the distance is 0 and the room
    // comes out as minus the radius.
    nearest = std::min(nearest, glm::distance(point, glm::clamp(point, obstacle.min, obstacle.max)));
  }
  for (const Grazer& other : _grazers) {
    if (&other == &grazer) continue;
    nearest = std::min(nearest, DistanceToSegment(point, other.position, other.goal) - other.radius);
  }
  // With the nearest edge 2 away and another animal of radius 0.4 whose line passes at 1.2,
  // nearest is 0.8; an animal of radius 0.5 has 0.3 to spare.
  return nearest - grazer.radius;
}

Vec2 Pasture::RandomPoint() {
  // Braces evaluate from left to right, so x is drawn before z and the order of random numbers
  // stays fixed.
  return {_random.Range(_area.min.x, _area.max.x), _random.Range(_area.min.y, _area.max.y)};
}

}  // namespace Vantoly
