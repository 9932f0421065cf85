#include "framework/extensions/color_extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/data/text.h"

namespace Tarnic::Extensions::ColorExtensions {
namespace {

constexpr float kSkippedHueStart = 11.0f / 18;
constexpr float kSkippedHueWidth = 5.0f / 36;

Engine::Color FromHsv(float hue, float saturation, float brightness) {
  const auto channel = [=](float sixthsFromRed) {
    const float k = std::fmod(sixthsFromRed + hue * 6, 6.0f);
    return brightness * (1 - saturation * Engine::Clamp01(std::min(k, 4 - k)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

}  // namespace

int32_t GetHashCode(std::string_view text) {
  uint32_t hash = 0;
  for (const char16_t unit : Engine::Text::ToUtf16(text)) hash = hash * 31 + unit;
  return static_cast<int32_t>(hash);
}

Engine::Color GetUniqueColor(std::string_view text, float saturation, float brightness) {
  float hue = static_cast<float>(static_cast<uint32_t>(GetHashCode(text)) / 0x1p32);
  if (hue >= kSkippedHueStart) hue += kSkippedHueWidth;
  return FromHsv(hue, saturation, brightness);
}

}  // namespace Tarnic::Extensions::ColorExtensions
