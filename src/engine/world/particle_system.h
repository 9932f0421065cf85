#pragma once

#include <vector>

#include "engine/world/world_graphic.h"

namespace Engine {

/// Bursts of particles. Lengths are in world units and times in game seconds.
struct ParticleEffect {
  enum class Shape { Confetti, Star, Dot };

  Shape shape = Shape::Dot;
  std::vector<Color> colors{Color::White()};
  /// Whether all the particles of a burst have the same one of the colours.
  bool oneColorPerBurst = false;
  int count = 20;
  float size = 0.3f;
  float lifetime = 1;
  /// Above 0, a particle glows white and draws a streak of its colour over the way it came in this time.
  float trailSeconds = 0;

  float minSpeed = 2;
  float maxSpeed = 4;
  /// How far from straight up a particle may set off; 180 is any way.
  float spreadDegrees = 180;
  float gravity = 0;
  /// How quickly the air slows a particle; above 0.
  float drag = 1;

  /// Above 0, a new burst follows this often, for ever.
  float repeatSeconds = 0;
  /// Each burst starts up to this far from the object, along each axis.
  Vec3 scatter{0};
  /// Above 0, a rocket first climbs this high, and bursts there.
  float rocketHeight = 0;

  /// A shower of coloured paper.
  [[nodiscard]] static ParticleEffect Confetti();
  /// A quick fountain of golden stars.
  [[nodiscard]] static ParticleEffect StarBurst();
  /// Rockets, one after another.
  [[nodiscard]] static ParticleEffect Fireworks();
};

/// Plays an effect at its object, and at that object's scale, from the start each time it becomes active. Every
/// particle's place follows from the time alone, so an effect that is not drawn costs nothing.
class ParticleSystem final : public WorldGraphic {
 public:
  explicit ParticleSystem(ParticleEffect effect) : _effect(std::move(effect)) {}

  void Restart();

 protected:
  void OnEnable() override;

 private:
  void Draw(DrawList& list, const WorldView& view) const override;

  ParticleEffect _effect;
  double _startedAt = 0;
  uint64_t _seed = 0;
};

}  // namespace Engine
