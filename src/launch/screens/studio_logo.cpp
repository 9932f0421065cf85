/*
 * Builds the studio's logo as a hidden column and puts the motion of its parts on one clip. The
 * emblem and the name add their own tracks to that clip, and its final event tells the logo view
 * that the animation is over, which completes the task of whoever ran it.
 */
#include "launch/screens/studio_logo.h"

#include "presentation/theme/effects.h"

namespace Tarnic::Loading {
namespace {

using namespace Theme;

// Must outlast the latest track, which ends at 1.15, or the end would be announced before the logo
// is complete.
constexpr float kSeconds = 1.7f;
constexpr float kEmblemSize = 240;

void AddEmblem(const Node& parent, AnimatorState& clip) {
  const auto emblem = AddNode(parent, "Emblem").Size(kEmblemSize, kEmblemSize);
  const auto addLayer = [&](const char* icon) -> SceneObject& {
    return AddIcon(emblem, icon, kEmblemSize).Pin(kCenter).Object();
  };
  AddBox(emblem, "NightSky", FlatBox(Color::Hex(0x35407E), BoxStyle::kRound)).Stretch(6);
  const BoxStyle dawnSky{.radius = BoxStyle::kRound, .top = Color::Hex(0xFF7A6B), .bottom = Color::Hex(0xFFF0A0)};
  SceneObject& dawn = AddBox(emblem, "DawnSky", dawnSky).Stretch(6).Object();
  SceneObject& sun = AddBox(emblem, "Sun", FlatBox(kCream, BoxStyle::kRound)).Size(66, 66).Pin(kCenter).Object();
  // Added after the sun, to lie in front of it as it climbs from -52 to 42.
  addLayer("studio_lake");
  SceneObject& glitter = addLayer("studio_glitter");

  clip.UniformScale(emblem.Object(), {{0, 0}, {0.45f, 1, Ease::OutBack}})
      .Alpha(dawn, {{0.25f, 0}, {0.95f, 1}})
      .AnchoredPosition(sun, {{0.2f, {16, -52}}, {1.05f, {16, 42}, Ease::OutCubic}})
      .Alpha(glitter, {{0.6f, 0}, {1.1f, 1}});
}

void AddName(const Node& parent, AnimatorState& clip) {
  const auto name = AddRow(parent, "Name", 7).Height(76);
  float start = 0.35f;
  // The view leaves out the literal's closing null, which a loop over the bare array would take
  // for a seventh letter. Starts are 0.07 apart, so the sixth begins at 0.70 and is full size at
  // 1.0.
  for (const char letter : std::string_view("TARNIC")) {
    const auto label = AddText(name, "Letter", std::string(1, letter), 66).Tint(kCream);
    label->EditStyle().thicken = 0.015f;
    clip.UniformScale(label.Object(), {{start, 0}, {start + 0.3f, 1, Ease::OutBack}});
    start += 0.07f;
  }
  const auto trade = AddText(parent, "Trade", "G  A  M  E  S", 22).Tint(Color::Hex(0x7FE0E0));
  clip.Alpha(trade.Object(), {{0.85f, 0}, {1.15f, 1}});
}

}  // namespace

void AddStudioBackdrop(const Node& parent) {
  AddBox(parent, "Night", {.top = kNight, .bottom = Color::Hex(0x1B3F5E)}).Stretch();
}

Element<AnimatedTarnicLogo> AddStudioLogo(const Node& parent) {
  const auto column = AddColumn(parent, "StudioLogo", kSmallGap).Width(kDialogWidth).Pin(kCenter, 0, 50).Hidden();
  auto& logo = column.Add<AnimatedTarnicLogo>();
  AnimatorState& clip = AddClip(column, kSeconds).Event(kSeconds, &logo, &AnimatedTarnicLogo::OnAnimationFinished);
  AddEmblem(column, clip);
  AddName(column, clip);
  return Element(logo);
}

}  // namespace Tarnic::Loading
