#include "presentation/theme/style.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tarnic::Theme {
namespace {

float Luminance(Color color) {
  const auto linear = [](float value) { return std::pow((value + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float Contrast(Color light, Color dark) { return (Luminance(light) + 0.05f) / (Luminance(dark) + 0.05f); }

TEST(ThemeStyle, TextIsReadableOnEveryGround) {
  for (const Color ground : {kWhite, kPaper, kCream, kSand, WellBox().top}) {
    for (const Color ink : {kInk, kSoftInk}) EXPECT_GE(Contrast(ground, ink), 4.5f);
  }
  for (const Tone tone : {Tone::Green, Tone::Blue, Tone::Orange, Tone::Gold, Tone::Purple, Tone::Red, Tone::Grey}) {
    EXPECT_GE(Contrast(kCream, ShadesOf(tone).dark), 4.5f) << static_cast<int>(tone);
  }
}

}  // namespace
}  // namespace Tarnic::Theme
