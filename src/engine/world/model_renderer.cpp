#include "engine/world/model_renderer.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr double kBlendSeconds = 0.2;
/// The motion's clock starts again after this long, before a float grows too coarse for it.
constexpr double kMotionPeriodSeconds = 3600;

}  // namespace

void ModelRenderer::SetWalking(bool isWalking) {
  if (isWalking == _isWalking) return;
  _blendAtChange = WalkingBlend();
  _walkingChangedAt = Time::Game();
  _isWalking = isWalking;
}

float ModelRenderer::WalkingBlend() const {
  const auto change = static_cast<float>((Time::Game() - _walkingChangedAt) / kBlendSeconds);
  return Clamp01(_blendAtChange + (_isWalking ? change : -change));
}

float ModelRenderer::MotionSeconds() const {
  return static_cast<float>(std::fmod(Time::Game() + Object().Id() * std::numbers::phi, kMotionPeriodSeconds));
}

}  // namespace Engine
