// Floating money, level-up bursts, opening fireworks and the celebration view.

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/world/camera.h"
#include "engine/world/model_renderer.h"
#include "engine/world/particle_system.h"
#include "engine/world/world_text.h"
#include "game/camera/player_controller.h"
#include "game/effects/fx_controller.h"
#include "game/park/game_controller.h"
#include "game/park/park_size.h"
#include "game/scenery/habitat.h"
#include "game/scenes/park_builder.h"
#include "game/scenes/park_pieces.h"
#include "presentation/theme/style.h"

namespace Vantoly {
namespace {

using namespace ParkPieces;

constexpr int kMoneyTextCount = 24;
constexpr int kLevelUpCount = 8;
constexpr float kFireworksSeconds = 10;
/// When a gift box flies open, counted from the start of the celebration view.
constexpr float kBurstSeconds = 1;

/// Adds the one state of an effect that hides itself at its end.
AnimatorState& PlayOnce(SceneObject& effect, float seconds) {
  // The end event switches the effect's own object off, so a pooled effect is put away without any
  // help. The state is returned so that the caller can hang its tracks on it.
  return effect.Add<Animator>().AddState("Play", seconds).Event(seconds, [&effect] { effect.SetActive(false); });
}

WorldText& AddMoneyText(SceneObject& pool) {
  constexpr float kSeconds = 1.1f;
  constexpr float kRise = 1.9f;  // from a booth, that stays below the lettering of the arch
  SceneObject& anchor = AddHidden(pool, "MoneyText");
  SceneObject& label = anchor.AddChild("Text");
  const TextStyle style = Theme::OutlinedText(Theme::kHeadingSize, Theme::ShadesOf(Theme::Tone::Green).dark);
  WorldText& text = label.Add<WorldText>("", style, 0.95f);
  text.SetOrder(1);

  // The tracks move the label and not the anchor, so a position given to the anchor holds while
  // the text rises 1.9 above it. The text pops up from 0.3 to full size in 0.2 s, starts to fade
  // at 0.7 s and is gone at 1.1 s, when the anchor is hidden.
  PlayOnce(anchor, kSeconds)
      .Position(label, {{0, Vec3(0)}, {kSeconds, {0, kRise, 0}, Ease::OutSine}})
      .UniformScale(label, {{0, 0.3f}, {0.2f, 1, Ease::OutBack}})
      .Track<float>({{0.7f, 1}, {kSeconds, 0}},
                    [&text](float alpha) { text.SetColor(Color::White().WithAlpha(alpha)); });
  return text;
}

/// A present as big as an enclosure. It shakes, throws its lid and sinks away.
SceneObject& AddGiftBox(SceneObject& view, const std::string& model, float width) {
  // The burst leaves half a second, from 1 s to 1.5 s, for the lid to fly off and the base to
  // sink.
  constexpr float kEnd = kBurstSeconds + 0.5f;
  // Measured in the box's own units, which are stretched by its scale: with a width of 10 the box
  // scales height by 6.5, so the lid rests at 0.74 * 6.5 = 4.81.
  constexpr float kLidY = 0.74f;
  SceneObject& box = AddHidden(view, model).SetLocalScale({width, width * 0.65f, width});
  // The shaking has an object of its own because its scale keys are absolute: on the box itself
  // they would wipe out the width set above.
  SceneObject& shaker = box.AddChild("Shaker");
  SceneObject& base = AddMoving(shaker, model + "_base").Object();
  ModelRenderer& lidRenderer = AddMoving(shaker, model + "_lid");
  lidRenderer.SetShadow(false);
  SceneObject& lid = lidRenderer.Object();

  // What one pose loses in height it partly gains in width, so the box looks soft rather than
  // resized: the volumes are about 0.96 and 1.08 of the resting box.
  const Vec3 squashed(1.06f, 0.85f, 1.06f), stretched(0.98f, 1.12f, 0.98f);
  // The base is flattened to 1% of its height at 1.3 s and switched off at that same moment, so no
  // thin slab stays behind. Its key at 0 switches it on again, which a second showing of the same
  // box needs. The lid spins as it rises and shrinks to nothing between 1.2 s and 1.5 s.
  PlayOnce(box, kEnd)
      .Scale(shaker, {{0.1f, Vec3(1)},
                      {0.25f, squashed},
                      {0.4f, stretched},
                      {0.55f, squashed},
                      {0.7f, stretched},
                      {0.92f, {1.1f, 0.75f, 1.1f}},
                      {kBurstSeconds, stretched}})
      .Position(lid, {{kBurstSeconds, {0, kLidY, 0}}, {kEnd, {0, 4.5f, 0}, Ease::OutQuad}})
      .Rotation(lid, {{kBurstSeconds, Vec3(0)}, {kEnd, {0, 160, 25}, Ease::Linear}})
      .UniformScale(lid, {{kBurstSeconds + 0.2f, 1}, {kEnd, 0}})
      .Scale(base, {{kBurstSeconds, Vec3(1)}, {kEnd - 0.2f, {1, 0.01f, 1}, Ease::InQuad}})
      .Active(base, {{0, true}, {kEnd - 0.2f, false}});
  return box;
}

}  // namespace

void ParkBuilder::AddEffectPools() {
  FxController& fx = *_fx;
  fx._moneyOffsetPosition = {0, 2, 0};
  fx._moneyShopOffsetPosition = {0, 3, 0};
  fx._levelUpOffsetPosition = {0, 1.5f, 0};

  SceneObject& pool = _scene.Add("Effects");
  // The whole pool is made up front, and each text starts hidden and empty.
  for (int i = 0; i < kMoneyTextCount; ++i) fx._textMoneyGain.emplace_back(AddMoneyText(pool));
  for (int i = 0; i < kLevelUpCount; ++i) {
    fx._levelUpObjects.emplace_back(AddParticles(pool, "LevelUp", ParticleEffect::StarBurst(), 1.8f));
  }
}

/// Each park opens with one more launcher than the one before.
void ParkBuilder::AddFireworks() {
  SceneObject& root = _scene.Add("Fireworks").SetLocalPosition(OnGround(_plan.entrance.gate) + Vec3(0, 0, 4));
  // Level 0 has no fireworks, so the list starts with level 1: the entry at index 0 belongs to
  // level 1. Starting at 1 also keeps the division by `ascend` below from dividing by zero.
  for (int ascend = 1; ascend <= kLastAscend; ++ascend) {
    SceneObject& fireworks = AddHidden(root, fmt::format("Fireworks{}", ascend));
    for (int i = 0; i <= ascend; ++i) {
      // Spreads ascend + 1 launchers evenly over 12 units, centred on the root: level 1 gets x =
      // -6 and 6, level 2 gets -6, 0 and 6.
      const float x = 12 * (static_cast<float>(i) / static_cast<float>(ascend) - 0.5f);
      fireworks.AddChild("Launcher").SetLocalPosition({x, 0, 0}).Add<ParticleSystem>(ParticleEffect::Fireworks());
    }
    AddFireworkSounds(fireworks);
    // Launchers and sound players are children of this object, so hiding it after ten seconds ends
    // them together.
    PlayOnce(fireworks, kFireworksSeconds);
    _player->_fireworkAscends.emplace_back(fireworks);
  }
}

void ParkBuilder::AddCelebrationView() {
  SceneObject& view = _scene.Add("CelebrationView");
  view.SetActive(false);
  SceneObject& eye = view.AddChild("Camera").SetLocalPosition({0, 1.5f, 0});
  // Takes the same angles as the park's camera, so the boxes are seen from the same side as the
  // park, but with a view size of its own.
  eye.SetLocalRotation(FromEuler(_plan.camera.angles)).Add<Camera>().SetOrthographicSize(_plan.camera.celebrationSize);

  SceneObject& confetti = AddParticles(view, "Confetti", ParticleEffect::Confetti(), 1.6f).SetLocalPosition({0, 3, 0});
  // The confetti is held back until the lid flies. The box runs on its own animator, so the two
  // meet only if the box is shown at the same moment as the view.
  view.Add<Animator>().AddState("Play", kBurstSeconds).Active(confetti, {{0, false}, {kBurstSeconds, true}});

  GameController& game = *_park.game;
  game._celebrationObject = view;
  game._boxObject = AddGiftBox(view, "gift_box", kPlotSize * _plan.plotScale);
  game._boxRareObject = AddGiftBox(view, "gift_box_rare", kPlotSize * _plan.plotScale);
}

}  // namespace Vantoly
