/*
 * Creates short effects out of theme elements and animation clips: a flash, a rising icon, a burst
 * of sparkles and the pop of a dialog. The first three return a hidden object that the caller
 * activates to play it. The dialog is driven by triggers instead, on an animator that has to
 * outlast the root it switches off.
 */
#include "game/hud/screens/ui_effects.h"

#include <numbers>

namespace Vantoly {

using namespace Theme;

Ref<SceneObject> AddFlash(const Node& parent, float radius, float opacity) {
  const auto flash = AddBox(parent, "Flash", FlatBox(kWhite, radius)).Stretch().Hidden();
  AddClip(flash, 0.3f).Alpha(flash.Object(), {{0, opacity}, {0.3f, 0}});
  return flash;
}

Ref<SceneObject> AddRisingIcon(const Node& parent, const std::string& icon, float size) {
  const auto picture = AddIcon(parent, icon, size).Pin(kCenter).Hidden();
  // The icon climbs 1.5 times its size, so 30 rises 45. It stays opaque for the first 0.25 s and
  // fades over the second half.
  AddClip(picture, 0.5f)
      .AnchoredPosition(picture.Object(), {{0, {0, 0}}, {0.5f, {0, 1.5f * size}, Ease::OutCubic}})
      .Alpha(picture.Object(), {{0.25f, 1}, {0.5f, 0}});
  return picture;
}

Ref<SceneObject> AddSparkles(const Node& parent, float reach) {
  constexpr int kCount = 8;
  const auto burst = AddNode(parent, "Sparkles").Pin(kCenter).Hidden();
  AnimatorState& clip = AddClip(burst, 0.7f);
  for (int i = 0; i < kCount; ++i) {
    // Angles run clockwise from straight up, 45 degrees apart. Even sparkles fly the full reach,
    // odd ones 0.7 of it: with a reach of 100, the first ends at (0, 100) and the second near
    // (49.5, 49.5).
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCount;
    const Vec2 end = Vec2(std::sin(angle), std::cos(angle)) * reach * (i % 2 == 0 ? 1 : 0.7f);
    SceneObject& sparkle = AddIcon(burst, i % 2 == 0 ? "star" : "sparkle", 28).Pin(kCenter).Object();
    clip.AnchoredPosition(sparkle, {{0, {0, 0}}, {0.7f, end, Ease::OutCubic}})
        .UniformScale(sparkle, {{0, 0.4f}, {0.25f, 1}, {0.7f, 0}});
  }
  return burst;
}

Animator& AddDialogAnimator(const Node& holder, const Dialog& dialog) {
  SceneObject& root = dialog.root.Hidden().Object();
  SceneObject& panel = dialog.panel.Object();
  // While it pops in or out, a tap does nothing, neither on it nor on the backdrop beside the panel that is still
  // small.
  SceneObject& shield = AddLayer(root, "Shield").Hidden().Object();
  CatchTouches(shield);

  Animator& animator = holder.Add<Animator>().UseRealTime();
  animator.AddState("Hidden");
  // The fade ends at 0.15 s, halfway through the scaling, so the overshoot of the panel is seen at
  // full opacity.
  animator.AddState("Showing", 0.3f)
      .Active(root, {{0, true}})
      .Active(shield, {{0, true}, {0.3f, false}})
      .Alpha(root, {{0, 0}, {0.15f, 1}})
      .UniformScale(panel, {{0, 0.7f}, {0.3f, 1, Ease::OutBack}});
  // The root stays active until the fade is over. The shield is left on, and the next "Showing"
  // lifts it at 0.3 s.
  animator.AddState("Hiding", 0.15f)
      .Active(root, {{0, true}, {0.15f, false}})
      .Active(shield, {{0, true}})
      .Alpha(root, {{0, 1}, {0.15f, 0}})
      .UniformScale(panel, {{0, 1}, {0.15f, 0.85f}});
  return animator.OnTrigger("Show", "Showing").OnTrigger("Hide", "Hiding");
}

}  // namespace Vantoly
