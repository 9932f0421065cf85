/*
 * Follows single sound effects from the play request to the return of their source to the pool.
 * Each request uses up an id that later calls use to stop the play or change its volume, while the
 * sources behind the ids are reused. Many tests therefore let one play end or stop and then check
 * that nothing left over from it reaches the next.
 */
#include "engine/core/time.h"
#include "presentation/audio/audio_player_behaviours.h"
#include "support/presentation/audio_test.h"

namespace Tarnic::Audio {
namespace {

using SfxPlayerTest = AudioTest;

TEST_F(SfxPlayerTest, EveryPlayHasItsOwnIdAndThePoolGrowsOnlyUnderLoad) {
  EXPECT_EQ(Service().PlaySfx(beep), 10);
  EXPECT_EQ(Service().PlaySfx({"nothing"}), -1);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Clip not found : nothing"));
  // The failed request returned -1 but used up 11.
  EXPECT_EQ(Service().PlaySfx(beep), 12);

  // With the two plays above this makes eleven at once, one more than the pool starts with. The
  // later eleven must fit into the same sources.
  for (int i = 0; i < 9; ++i) Service().PlaySfx(beep);
  RunSeconds(0.8);
  EXPECT_EQ(Addressed().ClaimCount("beep.wav"), 0);
  for (int i = 0; i < 11; ++i) Service().PlaySfx(beep);
  EXPECT_EQ(Engine::Scenes().FindAll<AudioClipHandler>(Inactive::Include).size(), 11U);
}

TEST_F(SfxPlayerTest, AnIdControlsItsOwnPlayAndNoLaterOneOnTheSameSource) {
  const int ended = Service().PlaySfx(beep, 0.5f);
  RunFrames(3);
  EXPECT_NEAR(Level(kBeepHertz), 0.25, 0.01);
  RunSeconds(1);

  const int looping = Service().PlaySfx(low);
  // The ended id must no longer reach the source, or low would be stopped here or muted two lines
  // below. What remains is 0.8 * 0.5 = 0.4.
  Service().StopPlayingSfx(ended);
  Service().UpdatePlayingClipVolume(looping, 0.5f);
  Service().UpdatePlayingClipVolume(ended, 0);
  RunSeconds(2);
  EXPECT_NEAR(Level(kLowHertz), 0.4, 0.01);

  Service().StopPlayingAllSfx();
  EXPECT_LT(Level(kLowHertz), 0.01);
}

TEST_F(SfxPlayerTest, AReusedSourceIgnoresTheLoadOfThePlayBefore) {
  for (int frames = 0; frames < 4; ++frames) {
    const int first = Service().PlaySfx(high);
    RunFrames(frames);
    Service().StopPlayingSfx(first);
    const int second = Service().PlaySfx(low);
    (void)GetAudio().TakeCapture();
    // The capture was emptied just before, so what was rightly heard of high does not count.
    RunFrames(12);
    EXPECT_LT(Testing::Recording{GetAudio().TakeCapture()}.Level(kHighHertz), 0.02) << frames;
    Service().StopPlayingSfx(second);
    RunFrames(2);
  }
}

int CountTakenSources() {
  return static_cast<int>(
      std::ranges::count_if(Engine::Scenes().FindAll<AudioClipHandler>(Inactive::Include), &AudioClipHandler::IsAlive));
}

TEST_F(SfxPlayerTest, ASourceIsFreedInGameTimeOrWhenItsLoadFails) {
  Service().PlaySfx(beep);
  Service().PlaySfx(broken);
  Time::SetScale(0);
  RunSeconds(2);
  // The broken clip's source is freed although game time stands still; the beep's has to wait for
  // it to run.
  EXPECT_EQ(CountTakenSources(), 1);
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));

  Time::SetScale(1);
  RunSeconds(0.55);
  EXPECT_EQ(CountTakenSources(), 1);
  RunSeconds(0.1);
  EXPECT_EQ(CountTakenSources(), 0);
}

TEST_F(SfxPlayerTest, ASlowedEffectIsHeardToItsEnd) {
  Service().PlaySfx(slowBeep);
  RunSeconds(0.75);  // past the beep's own length, short of its slowed one
  // The slowed beep sounds at half the frequency and lasts longer, so its source must not be freed
  // after the clip's normal length.
  EXPECT_NEAR(Level(kBeepHertz / 2), 0.5, 0.05);
  RunSeconds(0.4);
  EXPECT_EQ(CountTakenSources(), 0);
}

TEST_F(SfxPlayerTest, AComponentsEffectFollowsItAndStaysWhereItLastWas) {
  GetAudio().listener = SceneObject::Create("Ears");
  SceneObject& bird = SceneObject::Create("Bird").SetPosition({-5, 0, 0});
  auto& song = bird.Add<AudioSfxPlayerBehaviour>();
  EXPECT_EQ(log.Count("Tried to play a sound clip not set"), 1);
  song.clipId = high;
  song.PlayFollowingThis = true;
  song.Play();
  song.SetVolume(0.5f);
  RunFrames(3);
  EXPECT_GT(Level(kHighHertz), 0.5);

  // No frame runs between the move and the destruction, yet the sound must end up on the right.
  bird.SetPosition({5, 0, 0});
  bird.Destroy();
  const Testing::Recording heard = Testing::Listen(*this);
  EXPECT_LT(heard.Level(kHighHertz), 0.1);
  EXPECT_NEAR(heard.Level(kHighHertz, Testing::Recording::Side::Right), 0.8, 0.15);
}

}  // namespace
}  // namespace Tarnic::Audio
