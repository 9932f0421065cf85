/*
 * Checks the park's visual extras: floating money texts, fireworks, and small components that
 * animate, turn, hide or reset an object. The first two need an open park, where effects share a
 * fixed set of objects; the others run on bare objects made in the test. Most checks let game time
 * pass and then look at what is active, playing or in place.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/camera.h"
#include "engine/world/world_text.h"
#include "game/effects/animation_components.h"
#include "game/effects/billboard.h"
#include "game/effects/disable_on_platform.h"
#include "game/effects/fx_controller.h"
#include "game/effects/replace_scroll_ui.h"
#include "support/game/park_test.h"

namespace Vantoly {
namespace {

using EffectsTest = Testing::ParkTest;

TEST_F(EffectsTest, MoneyTextsAreUsedInTurnAndVanishAgain) {
  OpenPark();
  // The texts are hidden until used, so the inactive ones have to be asked for. The order of this
  // list is the order of use.
  const auto texts = Named("Effects").GetAllInChildren<WorldText>(Inactive::Include);
  FxController::Instance()->EmitMoney({1, 0, 2}, 5, true);
  EXPECT_EQ(Named("Effects").GetAllInChildren<WorldText>(), std::vector{texts[1]});
  EXPECT_EQ(texts[1]->GetText(), "+0.05");

  RunSeconds(0.5);
  // As many emissions as there are texts go once round and end at text 1 again, which is still
  // showing the first amount.
  for (size_t i = 0; i < texts.size(); ++i) FxController::Instance()->EmitMoney({7, 0, 8}, 123400, false);
  RunFrames();
  EXPECT_EQ(texts[1]->GetText(), "+1.2k");
  // Text 1 was half a second into its showing when reused. It matches text 0, emitted at the same
  // moment, only if it starts again from the beginning.
  EXPECT_LT(glm::distance(texts[1]->Object().Position(), texts[0]->Object().Position()), 0.001f);

  RunSeconds(1.5);
  EXPECT_THAT(Named("Effects").GetAllInChildren<WorldText>(), testing::IsEmpty());
}

TEST_F(EffectsTest, FireworksSoundOnlyWhileShown) {
  SaveLanes(1, -1);  // no coins clink
  OpenPark();
  const auto playing = [] { return std::ranges::count_if(Scenes().FindAll<AudioSource>(), &AudioSource::IsPlaying); };
  RunSeconds(1);
  // Whatever already plays is counted first, so that the 3 below belongs to the fireworks alone.
  const auto music = playing();

  // The second showing proves that the sounds start again after having been stopped.
  for (int showing = 0; showing < 2; ++showing) {
    Named("Fireworks1").SetActive(true);
    // No frame has run since the activation, so the sounds must start with it.
    EXPECT_EQ(playing(), music + 3);
    RunSeconds(3);
    Named("Fireworks1").SetActive(false);
    RunSeconds(5);
    EXPECT_EQ(playing(), music);
  }
}

using AnimationComponentsTest = Testing::EngineTest;

TEST_F(AnimationComponentsTest, StartAnAnimatorPartWayOrLate) {
  SceneObject& object = SceneObject::Create("Animated");
  Animator& animator = object.Add<Animator>();
  animator.AddState("Rest");
  animator.AddState("Sway", 10);
  object.Add<AnimationBehaviour>(animator, "Sway", AnimationBehaviour::Options{.startAt = 0.5f, .speed = 2});
  RunSeconds(1);
  // It starts at 0.5, and one second at double speed covers 2 of the state's 10 seconds: 0.5 + 0.2
  // = 0.7.
  EXPECT_NEAR(animator.NormalizedTime(), 0.7, 0.01);

  const Ref<AnimatorRandomizer> randomizer = object.Add<AnimatorRandomizer>();
  RunSeconds(0.08);
  // The animator is held back at first. Within about a second it is running, and the component has
  // removed itself, which leaves the reference empty.
  EXPECT_FALSE(animator.IsEnabled());
  RunSeconds(1);
  EXPECT_TRUE(animator.IsEnabled());
  EXPECT_FALSE(randomizer);
}

TEST_F(AnimationComponentsTest, ABillboardFacesTheCameraOrAway) {
  SceneObject::Create("Camera").SetPosition({3, 4, -12}).Add<Camera>();
  SceneObject& sign = SceneObject::Create("Sign");
  Billboard& billboard = sign.Add<Billboard>();
  for (const float side : {1.0f, -1.0f}) {
    billboard.inverted = side < 0;
    RunFrames();
    // The vector (3, 4, -12) is 13 long, so dividing by 13 gives the unit direction from the sign,
    // at the origin, to the camera.
    EXPECT_LT(glm::distance(sign.Forward(), Vec3(3, 4, -12) / 13.0f * side), 0.001f);
  }
}

TEST_F(AnimationComponentsTest, ObjectsHideOnTheirPlatformAndListsReopenAtTheirStart) {
  SceneObject& notOnPhones = SceneObject::Create("NotOnPhones");
  SceneObject& notHere = SceneObject::Create("NotHere");
  notOnPhones.Add<DisableOnPlatform>();
  // The other object keeps the default platform and stays visible, while this one names the
  // platform the test runs on.
  notHere.Add<DisableOnPlatform>().PlatformToDisable = "Linux";
  RunFrames();
  EXPECT_TRUE(notOnPhones.IsActiveSelf());
  EXPECT_FALSE(notHere.IsActiveSelf());

  SceneObject& list = SceneObject::Create("List");
  list.Add<ReplaceScrollUI>(Vec2(0, 10));
  list.Get<UiRect>()->SetAnchoredPosition({0, 300});
  // The list was scrolled away to 300; restarting has to return it to the position given when the
  // component was added.
  RestartEffect(list);
  EXPECT_EQ(list.Get<UiRect>()->AnchoredPosition(), Vec2(0, 10));
}

}  // namespace
}  // namespace Vantoly
