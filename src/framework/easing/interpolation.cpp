#include "framework/easing/interpolation.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/math.h"

namespace Tarnic::Tools::Extensions::Interpolation {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Bounce {
  float width;
  float height;
};
constexpr std::array<Bounce, 4> kBounces{{{0.34f, 1.0f}, {0.34f, 0.26f}, {0.2f, 0.11f}, {0.15f, 0.03f}}};

float BounceOut(float t) {
  float along = t + kBounces.front().width / 2;  // the curve starts in the middle of the first arc
  for (const auto [width, height] : kBounces) {
    const float x = along / width;
    if (along <= width) return 1 - 4 * height * x * (1 - x);
    along -= width;
  }
  return 1;
}

float Boing(float t) {
  const double c = Engine::Clamp01(t);
  const double wobble = std::pow(1 - c, 2.2) * std::sin((2.5 * c * c * c + 0.2) * kPi * c);
  return static_cast<float>(((1 - c) * 1.2 + 1) * (c + wobble));
}

float Circle(float t) {
  const float u = t <= 0.5f ? 2 * t : 2 * (t - 1);
  const float rise = std::sqrt(1 - u * u);
  return 0.5f * (t <= 0.5f ? 1 - rise : rise + 1);
}

float Swing(float t) {
  const float u = t <= 0.5f ? 2 * t : 2 * (t - 1);
  return t <= 0.5f ? 0.5f * u * u * (4 * u - 3) : 0.5f * u * u * (4 * u + 3) + 1;
}

float Exp10Out(float t) {
  const double atEnd = std::exp2(-10.0);
  return static_cast<float>(1 - (std::exp2(-10.0 * t) - atEnd) / (1 - atEnd));
}

}  // namespace

float Interpolate(Type type, float t) {
  // clang-format off
  switch (type) {
    case Type::Lin:       return t;
    case Type::Sin:
    case Type::SinOut:    return std::sin(t * kPi / 2);
    case Type::Cos:
    case Type::Smooth:    return 1 - std::cos(t * kPi / 2);
    case Type::Exp:       return t * t;
    case Type::Smoother:  return t * t * t * ((6 * t - 15) * t + 10);
    case Type::Boing:     return Boing(t);
    case Type::Circle:    return Circle(t);
    case Type::Swing:     return Swing(t);
    case Type::SwingIn:   return 1 - SwingOut(t, 2);
    case Type::SwingOut:  return SwingOut(t, 2);
    case Type::Swing4Out: return SwingOut(t, 4);
    case Type::Swing6Out: return SwingOut(t, 6);
    case Type::Swing8Out: return SwingOut(t, 8);
    case Type::BounceOut: return BounceOut(t);
    case Type::CircleOut: return std::log(t);
    case Type::Exp10Out:  return Exp10Out(t);
  }
  // clang-format on
  return t;
}

float Interpolate(const InterpolationParam& param, float seconds) {
  return Interpolate(param.type, seconds / param.duration);
}

float Lerp(float seconds, float from, float to, const InterpolationParam& param) {
  return Engine::Lerp(from, to, Engine::Clamp01(Interpolate(param, seconds)));
}

float SwingOut(float t, float rate) {
  const float u = t - 1;
  return u * u * ((rate + 1) * u + rate) + 1;
}

}  // namespace Tarnic::Tools::Extensions::Interpolation
