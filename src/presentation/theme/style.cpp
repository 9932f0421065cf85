#include "presentation/theme/style.h"

namespace Tarnic::Theme {
namespace {

constexpr float kSmallestFraction = 0.55f;

}  // namespace

Shades ShadesOf(Tone tone) {
  constexpr uint32_t kShades[][3] = {
      {0x8FE04A, 0x45B52A, 0x1F6614},  // green
      {0x5CCBFF, 0x2394EC, 0x134F94},  // blue
      {0xFFB23F, 0xF97F1C, 0x93400A},  // orange
      {0xFFE45E, 0xFFB81F, 0x855000},  // gold
      {0xC98BFF, 0x9552EB, 0x52259B},  // purple
      {0xFF7D6E, 0xE9423E, 0x8E1B22},  // red
      {0xCFC9C0, 0xB3ACA2, 0x66605A},  // grey
  };
  const auto& [light, base, dark] = kShades[static_cast<size_t>(tone)];
  return {Color::Hex(light), Color::Hex(base), Color::Hex(dark)};
}

TextStyle PlainText(float size, Color color) {
  return {.size = size, .color = color, .bold = true, .minSize = size * kSmallestFraction};
}

TextStyle OutlinedText(float size, Color outline) {
  TextStyle style = PlainText(size, kWhite);
  style.thicken = size > kBodySize ? 0.02f : 0;
  style.outlineWidth = std::max(2.0f, size * 0.115f);
  style.outlineColor = outline;
  style.outlineDrop = size * 0.06f;
  return style;
}

BoxStyle FlatBox(Color color, float radius) { return {.radius = radius, .top = color}; }

BoxStyle RaisedBox(Tone tone, float radius) {
  const Shades shades = ShadesOf(tone);
  return {.radius = radius,
          .top = shades.light,
          .bottom = shades.base,
          .border = 2.5f,
          .borderColor = shades.dark,
          .lip = 5,
          .gloss = tone == Tone::Grey ? 0 : 0.35f};
}

BoxStyle PanelBox() {
  return {.radius = 32,
          .top = Lerp(kCream, kPaper, 0.4f),
          .bottom = kCream,
          .border = 5,
          .borderColor = kWood,
          .lip = 6,
          .shadow = 18,
          .shadowColor = kNight.WithAlpha(0.4f)};
}

BoxStyle CardBox() { return {.radius = 20, .top = kPaper, .border = 2, .borderColor = Color::Hex(0xE6C58A), .lip = 3}; }

BoxStyle WellBox(float radius) { return {.radius = radius, .top = Lerp(kSand, kWood, 0.08f), .bottom = kSand}; }

}  // namespace Tarnic::Theme
