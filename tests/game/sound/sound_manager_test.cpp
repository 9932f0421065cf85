/*
 * Listens to the mixed output to check the sound switches, and drives a source player directly for
 * its timing. The switches are shared state that must survive a relaunch, which is why the same
 * loudness check runs before and after one.
 */
#include "game/sound/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "support/analytics/analytics_test.h"
#include "support/engine/hearing.h"

namespace Vantoly {
namespace {

// The gap between the two limits keeps faint leftovers from passing either as sound or as silence.
constexpr float kAudible = 0.02f;
constexpr float kInaudible = 0.001f;

class SoundManagerTest : public Testing::AnalyticsTest {
 protected:
  SoundManagerTest() { StartServices<>(); }

  static SoundManager& Sound() { return *SoundManager::Instance(); }
  /// How loud it gets, once the mixer has settled and `play` has run.
  float Loudness(const std::function<void()>& play = [] {}) {
    // Earlier sounds fade during this wait, and the first capture is thrown away so that only what
    // follows is measured.
    RunSeconds(0.6);
    GetAudio().StartCapture();
    (void)GetAudio().TakeCapture();
    play();
    return Listen(*this, 0.3).Peak();
  }
};

TEST_F(SoundManagerTest, TheSwitchesAreHeardAndRemembered) {
  const auto click = [] { Sound().PlayClick(); };
  // Music is off first, so that the click alone makes the difference.
  Sound().setMusic(false);
  EXPECT_GT(Loudness(click), kAudible);
  Sound().swapFX();
  EXPECT_LT(Loudness(click), kInaudible);

  Relaunch();
  // Started while music is still switched off, so it stays silent until the switch below.
  Sound().startHomeMusic();
  EXPECT_LT(Loudness(click), kInaudible);
  Sound().setMusic(true);
  EXPECT_GT(Loudness(), kAudible) << "music that was off at the start plays once it is switched on";
}

TEST_F(SoundManagerTest, TheFirstManagerStaysInCharge) {
  const SoundManager* first = &Sound();
  SceneObject::Create("Another").Add<SoundManager>();
  EXPECT_EQ(&Sound(), first);
}

TEST_F(SoundManagerTest, APlayerSpacesAndVariesItsPlaysAndCleansUp) {
  auto& player = SceneObject::Create("Player").Add<AudioSourcePlayer>(std::vector<std::string>{"click"});
  player.minDelay = 0.5f;
  player.pitchDifference = 0.1f;

  const Ref<AudioSource> first = player.Play();
  ASSERT_TRUE(first);
  EXPECT_THAT(first->pitch, testing::AllOf(testing::Ge(0.9f), testing::Le(1.2f), testing::Ne(1.0f)));
  RunSeconds(0.2);
  // Only 0.2 seconds have passed of the 0.5 required between plays, so nothing is returned.
  EXPECT_FALSE(player.Play());
  RunSeconds(2);
  // The reference turns empty once the finished sound's source has been removed, so it must be
  // tested before use.
  EXPECT_FALSE(first);
  EXPECT_TRUE(player.Play());
}

}  // namespace
}  // namespace Vantoly
