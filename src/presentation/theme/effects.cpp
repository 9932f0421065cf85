/*
 * Adds ready-made animations to nodes and builds the scenery of sky and hills. The animations
 * share AddClip, which gives the node an Animator with a single state, and differ only in their
 * keyframes and looping.
 */
#include "presentation/theme/effects.h"

namespace Tarnic::Theme {

AnimatorState& AddClip(const Node& node, float seconds) {
  return node.Add<Animator>().UseRealTime().AddState("Play", seconds);
}

void Pulse(const Node& node, float scale) {
  // Ends at the scale it began with, so the loop has no visible jump.
  AddClip(node, 1).Loop().UniformScale(node.Object(), {{0, 1}, {0.5f, scale}, {1, 1}});
}

void Spin(const Node& node, float secondsPerTurn) {
  AddClip(node, secondsPerTurn)
      .Loop()
      .Rotation(node.Object(), {{0, {0, 0, 0}}, {secondsPerTurn, {0, 0, -360}, Ease::Linear}});
}

void PopWhenShown(const Node& node) {
  // OutBack overshoots the full size briefly before settling on it.
  AddClip(node, 0.35f).UniformScale(node.Object(), {{0, 0.1f}, {0.35f, 1, Ease::OutBack}});
}

Element<> AddSky(const Node& parent) {
  const auto sky = AddBox(parent, "Sky", {.top = Color::Hex(0x3FA9F5), .bottom = Color::Hex(0xCFF1FF)}).Stretch();
  const auto clouds = AddLayer(sky, "Clouds");
  const struct {
    Vec2 place;
    float width;
  } kClouds[] = {{{0.12f, 0.9f}, 220},  {{0.9f, 0.82f}, 180},  {{0.02f, 0.55f}, 170},
                 {{0.95f, 0.47f}, 240}, {{0.25f, 0.24f}, 200}, {{0.8f, 0.08f}, 260}};
  for (const auto& [place, width] : kClouds) {
    AddIcon(clouds, "cloud", width).CenterOn(place).Tint(kWhite.WithAlpha(0.85f));
  }
  // Returns the cloud layer, not the sky behind it.
  return clouds;
}

Element<> AddMeadow(const Node& parent) {
  // Has no size of its own and serves as the point from which the hills are placed.
  const auto meadow = AddNode(parent, "Meadow").Size(0, 0).Pin({0.5f, 0.36f});
  const auto addHill = [&](uint32_t top, uint32_t bottom, float x, float y, float size) {
    AddBox(meadow, "Hill", {.radius = BoxStyle::kRound, .top = Color::Hex(top), .bottom = Color::Hex(bottom)})
        .Size(size, size)
        .Pin(kTop, x, y);
  };
  addHill(0xA5DE6A, 0x5FB944, -330, 130, 1000);
  addHill(0x93D65C, 0x4FAE3C, 360, 110, 1100);
  addHill(0x7ACB4A, 0x14602A, 0, 50, 2200);
  return meadow;
}

}  // namespace Tarnic::Theme
