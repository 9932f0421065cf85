/*
 * Draws particle bursts as a function of time, without storing or stepping a particle. Draw works
 * out from the game time since Restart which bursts can still be visible, and gives BurstPainter
 * each one's age and a generator seeded for it. The painter rebuilds the rocket or the particles
 * from the same random numbers in every frame, so which number goes to what must not depend on the
 * age. Places and sizes stay in the object's units until Quad turns them into screen pixels.
 */
#include "engine/world/particle_system.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/data/random.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture_atlas.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world_view.h"

namespace Engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kRocketSeconds = 0.7f;
constexpr int kRocketTrail = 7;
constexpr float kGlow = 0.8f;
constexpr float kShortestLifeShare = 0.65f;

/// The picture of each shape, in the order of `ParticleEffect::Shape`.
struct ShapePictures {
  // The pictures are white, and a particle's colour comes in through its vertices. They are
  // rasterised at twice their nominal 20 units.
  static TextureRegion Paint(std::string_view element) {
    constexpr int kSide = 40;
    const std::string open = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" fill="#fff">)";
    return Slot<TextureAtlas>().Add(RasteriseSvg(open + std::string(element) + "</svg>", kSide, kSide));
  }

  std::array<TextureRegion, 3> regions{
      Paint(R"(<rect x="1" y="4" width="18" height="12" rx="2"/>)"),
      Paint(R"(<path d="M10 .5l3 6 6.5 1-4.7 4.7 1.1 6.5-5.9-3.1-5.9 3.1 1.1-6.5L.5 7.5l6.5-1z"/>)"),
      Paint(R"(<circle cx="10" cy="10" r="9.5" opacity=".35"/><circle cx="10" cy="10" r="6.5"/>)")};
};

/// Draws the bursts of one system.
struct BurstPainter {
  DrawList& list;
  const WorldView& view;
  const ParticleEffect& effect;
  // Origin and scale are applied in Quad alone; the other methods work relative to the object. Its
  // rotation plays no part.
  Vec3 origin;
  float scale;
  Color tint;

  /// The same generator gives the same burst in every frame.
  void Burst(Random random, float age) const {
    // The braces matter: they fix the order of the three draws, which parentheses would leave to
    // the compiler.
    const Vec3 shift{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    const Vec3 start = shift * effect.scatter;
    const Color burstColor = random.Pick(effect.colors);
    if (effect.rocketHeight > 0) {
      if (age < kRocketSeconds) return Rocket(start, age / kRocketSeconds);
      // From here on the age counts from the explosion, not from the launch.
      age -= kRocketSeconds;
    }
    for (int i = 0; i < effect.count; ++i) {
      const Color color = effect.oneColorPerBurst ? burstColor : random.Pick(effect.colors);
      // Each particle gets a generator of its own, so one that has expired and stops drawing
      // numbers early does not disturb the next.
      Particle(Random(random.NextBits()), start + Vec3(0, effect.rocketHeight, 0), color, age);
    }
  }

  void Rocket(Vec3 start, float progress) const {
    for (int i = 0; i < kRocketTrail; ++i) {
      const float lag = static_cast<float>(i) / kRocketTrail;
      // `left` is the share of the climb still to come, and squaring it slows the rocket towards
      // the top: at progress 0.5 the head is at 1 - 0.25 = 0.75 of the height. Later quads lag
      // behind, smaller and fainter.
      const float left = 1 - Clamp01(progress - lag * 0.15f);
      Quad(start + Vec3(0, effect.rocketHeight * (1 - left * left), 0), Vec2(effect.size * (1 - lag)), 0,
           Color::Hex(0xFFF3C4, 1 - lag));
    }
  }

  void Particle(Random random, Vec3 start, Color color, float age) const {
    // Lives differ so that a burst thins out gradually: with a lifetime of 2.6 they last from 1.69
    // to 2.6 seconds.
    const float progress = age / (effect.lifetime * random.Range(kShortestLifeShare, 1.0f));
    if (progress >= 1) return;

    // An evenly drawn height on the unit sphere, with an even heading, spreads directions evenly
    // over the cap. At 180 degrees the range is -1 to 1, the whole sphere.
    const float rise = random.Range(std::cos(glm::radians(effect.spreadDegrees)), 1.0f);
    const float heading = random.Range(0.0f, kTurn);
    const float outward = std::sqrt(std::max(0.0f, 1 - rise * rise));
    const Vec3 direction(outward * std::cos(heading), rise, outward * std::sin(heading));
    const Vec3 velocity = direction * random.Range(effect.minSpeed, effect.maxSpeed);
    // The velocity at which drag balances gravity. For confetti that is 9 / 2.4 = 3.75 units a
    // second downwards.
    const Vec3 settling(0, -effect.gravity / effect.drag, 0);
    const auto positionAt = [&](float time) {
      // The exact path under drag proportional to speed: the difference from the settling velocity
      // decays exponentially. It divides by the drag, which therefore must not be 0.
      return start + settling * time + (velocity - settling) * ((1 - std::exp(-effect.drag * time)) / effect.drag);
    };

    const float spin = random.Range(-1.0f, 1.0f) * kTurn * age + heading;
    // Full size until two thirds of its life, then shrinking to nothing: at progress 0.9 the
    // factor is 0.3.
    Vec2 size(effect.size * random.Range(0.7f, 1.15f) * Clamp01(3 * (1 - progress)));
    if (effect.shape == ParticleEffect::Shape::Confetti) size.y *= std::cos(2 * spin);  // it tumbles
    if (effect.trailSeconds > 0) {
      // The tail is where the particle was `trailSeconds` ago, held at the start while it is
      // younger than that.
      return Spark(positionAt(std::max(0.0f, age - effect.trailSeconds)), positionAt(age), size.x, color);
    }
    Quad(positionAt(age), size, spin, color);
  }

  void Spark(Vec3 tail, Vec3 head, float width, Color color) const {
    // Measured on screen, so that a streak towards the camera looks short, then divided back into
    // units because Quad multiplies by the pixels per unit again.
    const Vec2 way = (view.ToScreen(head) - view.ToScreen(tail)) / view.pixelsPerUnit;
    // The extra two widths let the streak reach one width beyond both ends.
    Quad((tail + head) / 2.0f, {glm::length(way) + 2 * width, width}, std::atan2(way.y, way.x), color);
    Quad(head, Vec2(width), 0, Lerp(color, Color::White(), kGlow));
  }

  void Quad(Vec3 position, Vec2 size, float angle, Color color) const {
    const TextureRegion& picture = Slot<ShapePictures>().regions[static_cast<size_t>(effect.shape)];
    const Vec2 middle = view.ToScreen(origin + position * scale);
    // One unit along the quad's own x axis, in pixels; a quarter turn of it gives the y axis.
    const Vec2 along = Vec2(std::cos(angle), std::sin(angle)) * scale * view.pixelsPerUnit;
    const Pixel pixel = ToPixel(color * tint);
    const auto corner = [&](Vec2 point) {
      const Vec2 offset = (point - 0.5f) * size;
      return DrawVertex{middle + along * offset.x + Vec2(-along.y, along.x) * offset.y, picture.Uv(point), pixel};
    };
    list.AddQuad(picture.texture, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
  }
};

std::vector<Color> FestiveColors() {
  return {Color::Hex(0xFF5A6E), Color::Hex(0xFFD23F), Color::Hex(0x3FC6FF),
          Color::Hex(0xB77BFF), Color::Hex(0xFF9A3C), Color::Hex(0xFF8AD4)};
}

}  // namespace

ParticleEffect ParticleEffect::Confetti() {
  return {.shape = Shape::Confetti,
          .colors = FestiveColors(),
          .count = 110,
          .size = 0.45f,
          .lifetime = 2.6f,
          .minSpeed = 8,
          .maxSpeed = 22,
          .spreadDegrees = 50,
          .gravity = 9,
          .drag = 2.4f};
}

ParticleEffect ParticleEffect::StarBurst() {
  return {.shape = Shape::Star,
          .colors = {Color::Hex(0xFFD23F), Color::Hex(0xFFF3B0), Color::Hex(0xFFAE2B)},
          .count = 26,
          .size = 0.85f,
          .lifetime = 1.1f,
          .minSpeed = 8,
          .maxSpeed = 15,
          .spreadDegrees = 75,
          .gravity = 10,
          .drag = 2.8f};
}

// The spread keeps its default of 180 degrees, and the nearly equal speeds make each burst a round
// shell. A climb of 0.7 seconds outlasts the 0.45 between launches, so two rockets can be rising
// at once.
ParticleEffect ParticleEffect::Fireworks() {
  return {.colors = FestiveColors(),
          .oneColorPerBurst = true,
          .count = 70,
          .size = 0.28f,
          .lifetime = 1.5f,
          .trailSeconds = 0.35f,
          .minSpeed = 10,
          .maxSpeed = 12,
          .gravity = 3,
          .drag = 3,
          .repeatSeconds = 0.45f,
          .scatter = {5, 1.5f, 5},
          .rocketHeight = 9};
}

void ParticleSystem::Restart() {
  _startedAt = Time::Game();
  // Mixing the old seed with the object's id varies the burst from one restart to the next and
  // between objects.
  _seed = Random(_seed + Object().Id()).NextBits();  // not the shared generator: looks must not change the game's luck
}

void ParticleSystem::OnEnable() {
  // The base call puts this system on the list that DrawAll walks.
  WorldGraphic::OnEnable();
  Restart();
}

void ParticleSystem::Draw(DrawList& list, const WorldView& view) const {
  const float scale = PixelsPerLocalUnit(view).y / view.pixelsPerUnit;
  const BurstPainter painter{list, view, _effect, Object().Position(), scale, GetColor()};
  const double elapsed = Time::Game() - _startedAt;
  const double interval = _effect.repeatSeconds;

  // Goes from the newest burst back. Fireworks at 1.0 seconds start with burst 2, as 1.0 / 0.45 is
  // 2.2, and the ages are 0.1, 0.55 and 1.0. Without repeats there is just burst 0.
  for (auto burst = static_cast<int64_t>(interval > 0 ? elapsed / interval : 0); burst >= 0; --burst) {
    const auto age = static_cast<float>(elapsed - static_cast<double>(burst) * interval);
    // Ages grow as the loop goes back, so the first burst that is too old ends it, however long
    // the effect has been running.
    if (age > kRocketSeconds + _effect.lifetime) break;
    painter.Burst(Random(_seed + burst), age);
  }
}

}  // namespace Engine
