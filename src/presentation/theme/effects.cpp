#include "presentation/theme/effects.h"

namespace Tarnic::Theme {

AnimatorState& AddClip(const Node& node, float seconds) {
  return node.Add<Animator>().UseRealTime().AddState("Play", seconds);
}

void Pulse(const Node& node, float scale) {
  AddClip(node, 1).Loop().UniformScale(node.Object(), {{0, 1}, {0.5f, scale}, {1, 1}});
}

void Spin(const Node& node, float secondsPerTurn) {
  AddClip(node, secondsPerTurn)
      .Loop()
      .Rotation(node.Object(), {{0, {0, 0, 0}}, {secondsPerTurn, {0, 0, -360}, Ease::Linear}});
}

void PopWhenShown(const Node& node) {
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
  return clouds;
}

}  // namespace Tarnic::Theme
