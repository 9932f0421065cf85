/*
 * Maps a progress to an eased progress with one closed formula per function. Interpolate picks the
 * formula, and the helpers hold those that are piecewise or shared. The curves run from 0 to 1,
 * exactly or nearly, but the elastic and back ones leave that range on the way.
 */
#include "framework/easing/easings.h"

#include <cmath>
#include <numbers>

namespace Tarnic::Extensions::Easings {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// An odd number of quarter turns whose sine is 1, so ElasticIn ends at 1.
constexpr float kElasticPhase = 20.420353f;  // 13π/2
// At p = 1 the exponential ease-out reaches only 1 - 2^-10, about 0.999, so progress from here on
// snaps to 1.
constexpr float kAlmostOne = 0.999f;

// Multiplies `exponent` - 1 times, so the exponent must be at least 1.
float Power(float base, int exponent) {
  float result = base;
  for (int i = 1; i < exponent; ++i) result *= base;
  return result;
}

// Dips below zero before it rises: 0.5 gives 0.125 - 0.5 = -0.375.
float Back(float p) { return Power(p, 3) - p * std::sin(p * kPi); }

// Four parabolas that meet at height 1, where p is 4/11, 8/11 and 0.9. Between the first two the
// curve falls to 0.7 and comes back.
float BounceOut(float p) {
  if (p < 4.0f / 11) return 121 * p * p / 16;
  if (p < 8.0f / 11) return 9.075f * p * p - 9.9f * p + 3.4f;
  if (p < 0.9f) return 12.066482f * p * p - 19.635458f * p + 8.898061f;
  return 10.8f * p * p - 20.52f * p + 10.72f;
}

float ExponentialInOut(float p) {
  // The formula below would give 2^-11 here instead of 0.
  if (p == 0) return 0;
  if (p >= kAlmostOne) return 1;
  return p < 0.5f ? 0.5f * std::exp2(20 * p - 10) : 1 - 0.5f * std::exp2(10 - 20 * p);
}

float ElasticIn(float p) { return std::sin(kElasticPhase * p) * std::exp2(10 * (p - 1)); }

float ElasticInOut(float p) {
  if (p < 0.5f) return 0.5f * ElasticIn(2 * p);
  // Joins the first half at 0.5: there the sine is -1 and the power 1, giving 0.5 * (-1 + 2).
  return 0.5f * (std::sin(-kElasticPhase * 2 * p) * std::exp2(-10 * (2 * p - 1)) + 2);
}

float CircularInOut(float p) {
  if (p < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * p * p));
  return 0.5f * (std::sqrt(-(2 * p - 3) * (2 * p - 1)) + 1);
}

}  // namespace

float Interpolate(float p, EasingFunctions function) {
  using enum EasingFunctions;
  // The in-out curves switch formula at the middle, where both halves give 0.5.
  const bool firstHalf = p < 0.5f;
  // clang-format off
  switch (function) {
    case LINEAR:                  return p;
    case QUADRATIC_EASE_IN:       return p * p;
    case QUADRATIC_EASE_OUT:      return -p * (p - 2);
    case QUADRATIC_EASE_IN_OUT:   return firstHalf ? 2 * p * p : -2 * p * p + 4 * p - 1;
    case CUBIC_EASE_IN:           return Power(p, 3);
    case CUBIC_EASE_OUT:          return Power(p - 1, 3) + 1;
    case CUBIC_EASE_IN_OUT:       return firstHalf ? 4 * Power(p, 3) : 0.5f * Power(2 * p - 2, 3) + 1;
    case QUARTIC_EASE_IN:         return Power(p, 4);
    // The factor (1 - p) supplies the fourth power with its minus sign: 0.5 gives -0.125 * 0.5 + 1
    // = 0.9375.
    case QUARTIC_EASE_OUT:        return Power(p - 1, 3) * (1 - p) + 1;
    case QUARTIC_EASE_IN_OUT:     return firstHalf ? 8 * Power(p, 4) : -8 * Power(p - 1, 4) + 1;
    case QUINTIC_EASE_IN:         return Power(p, 5);
    case QUINTIC_EASE_OUT:        return Power(p - 1, 5) + 1;
    case QUINTIC_EASE_IN_OUT:     return firstHalf ? 16 * Power(p, 5) : 0.5f * Power(2 * p - 2, 5) + 1;
    case SINE_EASE_IN:            return std::sin((p - 1) * kPi / 2) + 1;
    case SINE_EASE_OUT:           return std::sin(p * kPi / 2);
    case SINE_EASE_IN_OUT:        return 0.5f * (1 - std::cos(p * kPi));
    // Beyond a progress of 1 the root's argument is negative and the result NaN.
    case CIRCULAR_EASE_IN:        return 1 - std::sqrt(1 - p * p);
    case CIRCULAR_EASE_OUT:       return std::sqrt((2 - p) * p);
    case CIRCULAR_EASE_IN_OUT:    return CircularInOut(p);
    case EXPONENTIAL_EASE_IN:     return p == 0 ? 0 : std::exp2(10 * (p - 1));
    case EXPONENTIAL_EASE_OUT:    return p >= kAlmostOne ? 1 : 1 - std::exp2(-10 * p);
    case EXPONENTIAL_EASE_IN_OUT: return ExponentialInOut(p);
    case ELASTIC_EASE_IN:         return ElasticIn(p);
    case ELASTIC_EASE_OUT:        return std::sin(-kElasticPhase * (p + 1)) * std::exp2(-10 * p) + 1;
    case ELASTIC_EASE_IN_OUT:     return ElasticInOut(p);
    case BACK_EASE_IN:            return Back(p);
    // An ease-out is its ease-in turned half round: 1 - f(1 - p). The bounce does the reverse and
    // derives its ease-in from BounceOut.
    case BACK_EASE_OUT:           return 1 - Back(1 - p);
    case BACK_EASE_IN_OUT:        return firstHalf ? 0.5f * Back(2 * p) : 0.5f * (1 - Back(2 - 2 * p)) + 0.5f;
    case BOUNCE_EASE_IN:          return 1 - BounceOut(1 - p);
    case BOUNCE_EASE_OUT:         return BounceOut(p);
    // Each half runs a whole bounce at half height: 0.25 takes BounceOut(0.5), about 0.719, and
    // gives about 0.141.
    case BOUNCE_EASE_IN_OUT:      return firstHalf ? 0.5f * (1 - BounceOut(1 - 2 * p)) : 0.5f * BounceOut(2 * p - 1) + 0.5f;
  }
  // clang-format on
  return p;
}

}  // namespace Tarnic::Extensions::Easings
