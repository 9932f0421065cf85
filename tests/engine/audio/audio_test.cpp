/*
 * Plays a generated one-second tone of 600 Hz and checks playback positions and the resulting mix.
 * Tests that call StartCapture measure the output with Listen, as a level at one frequency or as a
 * peak. The first test captures nothing and follows the source's own position instead.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/scene/scene_object.h"
#include "support/engine/engine_test.h"
#include "support/engine/hearing.h"

namespace Engine {
namespace {

using Testing::Listen;
using Testing::Recording;

class AudioTest : public Testing::EngineTest {
 protected:
  static constexpr double kHertz = 600;

  AudioTest() { AddAsset("tone.wav", Testing::ToneWav(kHertz, 1)); }

  static AudioSource& PlayTone(bool loop) {
    AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
    source.SetClip(AudioClip::Load("tone.wav"));
    source.loop = loop;
    source.Play();
    return source;
  }
  double Level() { return Listen(*this).Level(kHertz); }
};

TEST_F(AudioTest, WithoutADevicePlaybackFollowsRealTimeAndPausesInTheBackground) {
  Time::SetScale(0);
  AudioSource& source = PlayTone(false);
  source.pitch = 2;
  // 0.2 s at pitch 2 is 0.4 s of the clip, in spite of the time scale of 0. The 30 spent away must
  // add nothing.
  RunSeconds(0.2);
  StayAway(30);
  EXPECT_NEAR(source.GetTime(), 0.4, 0.1);

  // From 0.9 the rest of the clip lasts 0.05 s at this pitch, so it ends within the next 0.1 s.
  source.SetTime(0.9f);
  RunSeconds(0.1);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  // 1.25 s at pitch 2 plays 2.5 s, which is two whole loops and half of a third.
  RunSeconds(1.25);
  EXPECT_NEAR(source.GetTime(), 0.5, 0.1);
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheMixFollowsVolumePitchAndTheSourcesLife) {
  GetAudio().StartCapture();
  AudioSource& source = PlayTone(true);
  // Longer than the clip, so a full level afterwards shows that it loops.
  RunSeconds(1.5);
  EXPECT_NEAR(Level(), 1, 0.02);

  source.volume = 0.5f;
  GetAudio().listenerVolume = 0.5f;
  source.pitch = 1.5f;
  // The two volumes of 0.5 multiply to 0.25, and pitch 1.5 moves the tone to 900 Hz, where the
  // level has to be measured.
  EXPECT_NEAR(Listen(*this).Level(1.5 * kHertz), 0.25, 0.02);

  source.Object().Destroy();
  EXPECT_LT(Listen(*this).Peak(), 0.001);
}

TEST_F(AudioTest, GroupsMultiplyAndSnapshotsGlideInRealTime) {
  GetAudio().StartCapture();
  const AudioMixer mixer({.groups = {{"Master", {}, "masterVolume"}, {"Music", "Master", {}}},
                          .snapshots = {{"On", {}}, {"Off", {{"Music", AudioMixer::kSilentDecibels}}}}});
  PlayTone(true).output = mixer.FindGroup("Music");
  // -6 decibels is about half the amplitude, and Music inherits it from Master. Midway through the
  // glide to silence that half is halved again, to 0.25.
  EXPECT_TRUE(mixer.SetParameter("masterVolume", -6));
  EXPECT_NEAR(Level(), 0.5, 0.02);

  Time::SetScale(0);
  mixer.TransitionTo("Off", 2);
  RunSeconds(0.95);
  EXPECT_NEAR(Level(), 0.25, 0.02);
  RunSeconds(1);
  EXPECT_LT(Level(), 0.001);

  EXPECT_FALSE(mixer.SetParameter("nothing", 0));
  EXPECT_THROW(mixer.TransitionTo("Nothing", 0), std::invalid_argument);
  EXPECT_THROW(AudioMixer({.groups = {{"Music", "Master", {}}}}), std::invalid_argument);
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
  GetAudio().StartCapture();
  // Turned by 90 degrees, the listener looks along +x, which puts a source on +z at its left.
  GetAudio().listener = SceneObject::Create("Camera").SetRotation(FromEuler({0, 90, 0}));
  AudioSource& source = PlayTone(true);
  source.spatialBlend = 1;
  source.Object().SetPosition({0, 0, 10});
  const Recording nearby = Listen(*this);
  EXPECT_GT(nearby.Level(kHertz), 4 * nearby.Level(kHertz, Recording::Side::Right));

  source.Object().SetPosition({0, 0, 100});
  EXPECT_LT(Level(), nearby.Level(kHertz) / 2);
}

TEST_F(AudioTest, MoreSoundsThanVoicesDoNotClipAndGiveTheirVoicesBack) {
  GetAudio().StartCapture();
  for (int i = 0; i < 100; ++i) PlayTone(false);
  const float peak = Listen(*this).Peak();
  EXPECT_GT(peak, 0.5);
  EXPECT_LE(peak, 1.001);

  // The one-second tones are over by now, so a new one must find a voice and be heard.
  RunSeconds(3);
  PlayTone(false);
  EXPECT_GT(Level(), 0.5);
}

TEST_F(AudioTest, AMissingOrMalformedClipIsNamed) {
  AddAsset("noise.wav", "RIFF but not much else");
  AddAsset("empty.wav", "");
  for (const char* asset : {"missing.wav", "noise.wav", "empty.wav"}) {
    EXPECT_THAT([&] { (void)AudioClip::Load(asset); }, testing::ThrowsMessage<IoError>(testing::HasSubstr(asset)));
  }
}

}  // namespace
}  // namespace Engine
