#pragma once

/// A small family of curves over a progress `t` from 0 to 1. Several overshoot, and none clamps unless it says so.
namespace Tarnic::Tools::Extensions::Interpolation {

enum class Type {
  Lin,
  Sin,
  Cos,
  Exp,
  Smooth,
  Smoother,
  Boing,
  Circle,
  Swing,
  SwingIn,
  SwingOut,
  BounceOut,
  CircleOut,
  Exp10Out,
  Swing4Out,
  SinOut,
  Swing8Out,
  Swing6Out
};

/// A curve stretched over a time.
struct InterpolationParam {
  float duration = 0.1f;
  Type type = Type::Exp;
};

/// An unknown type leaves `t` as it is.
[[nodiscard]] float Interpolate(Type type, float t);
[[nodiscard]] float Interpolate(const InterpolationParam& param, float seconds);
/// Blends along the curve, never beyond either end.
[[nodiscard]] float Lerp(float seconds, float from, float to, const InterpolationParam& param);
/// Overshoots the more, the higher the rate.
[[nodiscard]] float SwingOut(float t, float rate);

}  // namespace Tarnic::Tools::Extensions::Interpolation
