#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/random.h"

namespace Vantoly {

/// The ground on which an enclosure's animals rest and amble; points are (x, z). An animal picks a straight walk that
/// is clear of the props and of where the others stand or are going, so no step needs a collision test.
class Pasture {
 public:
  struct Grazer {
    Engine::Vec2 position{0};
    Engine::Vec2 goal{0};  ///< Its position while it rests.
    float headingDegrees = 0;
    float degreesToSettle = 0;  ///< What it has yet to turn after a walk, to show its face to the camera.
    float radius = 0;
    float speed = 0;
    float restSeconds = 0;

    [[nodiscard]] bool IsWalking() const { return goal != position || degreesToSettle != 0; }
  };

  Pasture(Engine::Rect area, std::vector<Engine::Rect> obstacles, std::uint64_t seed);

  /// Puts an animal on a spot with room to spare, or else on the roomiest that it finds.
  void AddGrazer(float radius, float speed);
  void Step(float seconds);

  [[nodiscard]] const std::vector<Grazer>& Grazers() const { return _grazers; }

 private:
  void ChooseWalk(Grazer& grazer);
  static void Walk(Grazer& grazer, float seconds);
  static void Settle(Grazer& grazer, float seconds);
  [[nodiscard]] bool IsWalkClear(const Grazer& grazer, Engine::Vec2 goal) const;
  /// The room to spare around the animal if it stood there; negative when it would touch something.
  [[nodiscard]] float RoomAt(const Grazer& grazer, Engine::Vec2 point) const;
  [[nodiscard]] Engine::Vec2 RandomPoint();

  Engine::Rect _area;
  std::vector<Engine::Rect> _obstacles;
  std::vector<Grazer> _grazers;
  Engine::Random _random;
};

}  // namespace Vantoly
