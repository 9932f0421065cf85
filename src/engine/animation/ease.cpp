/*
 * Maps linear progress to eased progress. Eased settles the ends itself, then picks a
 * slow-starting curve and, where needed, mirrors it with Out or InOut.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is written once, as the curve that starts slowly.
using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Elastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * kPi * 20 / 3); }

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  // Dips below zero before it rises: at 0.5 it is 0.25 * (1.35 - 1.70), about -0.09.
  return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

/// Parabolic hops, each half as long as the next, up to the top of the last.
float Bounce(float t) {
  // Whole hops of 0.25, 0.5 and 1, then half of one that is 2 long, add up to 2.75.
  constexpr float kLength = 2.75f;
  float x = t * kLength;
  float halfHop = 0.125f;
  // Takes off whole hops until x lies within the present one. For t = 0.5, x goes 1.375, 1.125,
  // 0.625, and the result is 0.625 * (1 - 0.625), about 0.23.
  for (; x > 2 * halfHop; halfHop *= 2) x -= 2 * halfHop;
  return x * (2 * halfHop - x);
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
// The halves meet at 0.5 because each curve reaches 1 at its end. Quad at 0.75 gives 1 - 0.25 / 2
// = 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float progress) {
  // The curves may miss 0 and 1 slightly, as Elastic does at 0, so the ends are answered here.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(progress);
    case Ease::OutSine: return Out(Sine, progress);
    case Ease::InOutSine: return InOut(Sine, progress);
    case Ease::InQuad: return Quad(progress);
    case Ease::OutQuad: return Out(Quad, progress);
    case Ease::InOutQuad: return InOut(Quad, progress);
    case Ease::InCubic: return Cubic(progress);
    case Ease::OutCubic: return Out(Cubic, progress);
    case Ease::InOutCubic: return InOut(Cubic, progress);
    case Ease::InBack: return Back(progress);
    case Ease::OutBack: return Out(Back, progress);
    case Ease::OutElastic: return Out(Elastic, progress);
    case Ease::OutBounce: return Out(Bounce, progress);
  }
  return progress;
}

}  // namespace Engine
