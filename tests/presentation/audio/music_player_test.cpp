/*
 * Checks by ear and by state how music starts, fades, cross-fades and stops. Requests go through
 * the service or straight to its player, and the sound begins once the clip's load has answered. A
 * later request takes over from the one before it, so several tests place the second one while the
 * first is still loading or fading.
 */
#include "engine/core/time.h"
#include "presentation/audio/audio_player_behaviours.h"
#include "support/presentation/audio_test.h"

namespace Tarnic::Audio {
namespace {

using testing::ElementsAre;

class MusicPlayerTest : public AudioTest {
 protected:
  static MusicPlayer& Music() { return *Service().Music(); }
  void StartLow() {
    Music().Play(low);
    // Without this wait a test could begin its fade while low is still loading and silent.
    ASSERT_TRUE(RunUntil([] { return Music().IsPlaying(); }));
  }
};

TEST_F(MusicPlayerTest, AFadeInStartsSilentPausesWithTheGameAndEndsOnTheEntrysVolume) {
  Service().PlayMusic(low, 2);
  RunFrames(5);
  EXPECT_LT(Testing::Recording{GetAudio().TakeCapture()}.Peak(), 0.02);
  RunSeconds(0.95);
  // About one of the two seconds has passed, so the fade stands at half of 0.8. Frozen game time
  // has to hold it there.
  Time::SetScale(0);
  RunSeconds(1.5);
  EXPECT_NEAR(Level(kLowHertz), 0.4, 0.02);

  Time::SetScale(40);  // frames so long that the last step of the fade falls well short
  RunFrames(3);
  EXPECT_NEAR(Level(kLowHertz), 0.8, 0.01);
}

TEST_F(MusicPlayerTest, ACrossFadeTakesHalfItsTimeForEachMusicAndReleasesTheFirst) {
  StartLow();
  Service().CrossFadeMusic(high, 4);
  RunFrames(55);
  // Four seconds split into two for each music: a second in, low is at half of 0.8, and a second
  // into the other half, high is at half of 1.
  EXPECT_NEAR(Level(kLowHertz), 0.4, 0.02);
  EXPECT_LT(Level(kHighHertz), 0.01);
  RunFrames(107);
  EXPECT_NEAR(Level(kHighHertz), 0.5, 0.03);
  EXPECT_LT(Level(kLowHertz), 0.01);
  EXPECT_EQ(Addressed().ClaimCount("low.wav"), 0);

  Service().StopMusic(0.5f);
  RunSeconds(0.6);
  EXPECT_EQ(Music().PlayingClipId(), "");
  EXPECT_LT(Testing::Listen(*this).Peak(), 0.001);
}

TEST_F(MusicPlayerTest, ANewFadeEndsTheCrossFadeBeforeIt) {
  StartLow();
  Service().CrossFadeMusic(high, 1);
  RunFrames(10);
  Service().PlayMusic(low, 0);
  // Longer than the dropped cross-fade, whose switch to high would show by now.
  RunSeconds(1.5);
  EXPECT_NEAR(Level(kLowHertz), 0.8, 0.01);
}

TEST_F(MusicPlayerTest, ACrossFadeFromAnEntryThatIsSilentSwitchesAtOnce) {
  Music().Play(broken);
  RunFrames(5);
  EXPECT_EQ(Music().PlayingClipId(), "broken");
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));

  Service().CrossFadeMusic(high, 0.2f);
  // No frame has run since the request, so there was no wait for a fade-out of the silent entry.
  EXPECT_EQ(Music().PlayingClipId(), "high");
  RunSeconds(0.3);
  EXPECT_NEAR(Level(kHighHertz), 1, 0.02);
}

TEST_F(MusicPlayerTest, ALoadThatIsNoLongerCurrentIsIgnoredWheneverItAnswers) {
  // The growing gap moves the second request against the answer to the first load.
  for (int frames = 0; frames < 4; ++frames) {
    Music().Play(low);
    RunFrames(frames);
    Music().Play({"nothing"});
    RunFrames(5);
    EXPECT_FALSE(Music().IsPlaying()) << frames;
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Clip not found: nothing"));
  }
}

TEST_F(MusicPlayerTest, AStopWithNothingToStopDoesNotLieInWaitForTheNextMusic) {
  Service().StopMusic(0);
  StartLow();
  RunFrames(5);
  EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(MusicPlayerTest, AMusicComponentBowsOutOnceItIsReplaced) {
  const auto add = [](const ClipId& clip) -> AudioMusicPlayerBehaviour& {
    SceneObject& object = SceneObject::Create("Theme");
    // Kept inactive until the fields are set, so that the component starts with its clip and fade
    // time in place.
    object.SetActive(false);
    auto& music = object.Add<AudioMusicPlayerBehaviour>();
    music.clipId = clip;
    music.changeMusicCrossfadeSeconds = 0.5f;
    music.stopOnDisable = true;
    object.SetActive(true);
    return music;
  };
  const AudioMusicPlayerBehaviour& first = add(low);
  RunFrames(5);
  AudioMusicPlayerBehaviour& second = add(high);
  RunSeconds(0.7);
  EXPECT_FALSE(first.Object().IsActiveSelf());
  EXPECT_TRUE(second.Playing());
  EXPECT_NEAR(Level(kHighHertz), 1, 0.02);

  second.SetEnabled(false);
  EXPECT_FALSE(Music().IsPlaying());
}

}  // namespace
}  // namespace Tarnic::Audio
