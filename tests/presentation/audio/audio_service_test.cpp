/*
 * Plays tones through the audio service and measures how loud each comes out, so volumes, loads
 * and restarts are judged by what is heard as well as by state. The first five tests run on the
 * AudioTest fixture, the last two on the shipped settings. Clip loads answer some frames after the
 * request, which is why frames run before many of the checks. Claim counts tell whether a clip is
 * still held.
 */
#include "engine/io/preferences.h"
#include "presentation/audio/audio_clips_category_loader.h"
#include "support/presentation/audio_test.h"

namespace Tarnic::Audio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using AudioServiceTest = AudioTest;
using ShippedAudioTest = Testing::ServicesTest;

TEST_F(AudioServiceTest, TheMixFollowsTheThreeVolumes) {
  Service().PlayMusic(low);
  Service().PlaySfx(high);
  AudioServiceSettings::Instance()->SetMusicVolume(0.5f);
  // The entry for low plays at 0.8 when nothing lowers it, so 0.8 * 0.5 gives 0.4. The effect
  // stays at 1 because the music volume does not touch it.
  RunFrames(3);
  EXPECT_NEAR(Level(kLowHertz), 0.4, 0.01);
  EXPECT_NEAR(Level(kHighHertz), 1, 0.02);

  AudioServiceSettings::Instance()->SetSfxVolume(0.2f);
  AudioServiceSettings::Instance()->SetMasterVolume(0.5f);
  // The volumes multiply: 0.8 * 0.5 * 0.5 is 0.2 for the music and 1 * 0.2 * 0.5 is 0.1 for the
  // effect.
  EXPECT_NEAR(Level(kLowHertz), 0.2, 0.01);
  EXPECT_NEAR(Level(kHighHertz), 0.1, 0.01);
}

TEST_F(AudioServiceTest, VolumesAreClampedAndAllButTheMasterAreKept) {
  Service().SetSfxVolume(2);
  EXPECT_EQ(Preferences::Instance().GetFloat("SFX_VOLUME"), 1);
  Service().SetSfxVolume(0.3f);
  Service().SetMusicVolume(0);
  Service().SetVolume(0);
  // Zero is raised to a small floor, which is 0.001 for the master and 0.0001 for the music.
  EXPECT_EQ(Service().Volume(), 0.001f);
  EXPECT_EQ(Preferences::Instance().GetFloat("MUSIC_VOLUME"), 0.0001f);

  Relaunch();
  EXPECT_EQ(Service().Volume(), 1);
  EXPECT_EQ(Service().MusicVolume(), 0.0001f);
  EXPECT_EQ(Service().SfxVolume(), 0.3f);
}

TEST_F(AudioServiceTest, OverlappingLoadsOfACategoryHoldItOnceAndItsClipsPlayAtOnce) {
  int answers = 0;
  // The second request comes before any frame has run, so it overlaps the first. Both callers get
  // their answer, yet the clip is claimed once.
  for (int i = 0; i < 2; ++i) Service().LoadClipsForCategory("effects", [&] { ++answers; });
  RunFrames(2);
  EXPECT_EQ(answers, 2);
  Service().PlaySfx(beep);
  EXPECT_TRUE(Engine::Scenes().FindObject("beep")->Get<AudioSource>()->IsPlaying());
  EXPECT_EQ(Addressed().ClaimCount("beep.wav"), 1);

  // No frame runs before the check, so a loaded, an empty and an unknown category must each answer
  // within the call.
  for (const char* id : {"effects", "empty", "nothing"}) Service().LoadClipsForCategory(id, [&] { ++answers; });
  EXPECT_EQ(answers, 5);
  for (const char* id : {"effects", "effects", "nothing"}) Service().UnloadClipsForCategory(id);
  EXPECT_EQ(Addressed().ClaimCount("beep.wav"), 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Tried to load a category that doesn't exist: nothing"));
  EXPECT_THAT(log.Messages(LogType::Warning), ElementsAre("Trying to load an already loaded category: effects",
                                                          "Trying to unload a non loaded category: effects",
                                                          "Tried to unload a category that doesn't exist: nothing"));
}

TEST_F(AudioServiceTest, ACategoryLoaderHoldsItsCategoriesWhileEnabled) {
  auto& loader = SceneObject::Create("Loader").Add<AudioClipsCategoryLoader>(std::vector<std::string>{"music"});
  RunFrames(2);
  // Loading again by hand adds no claim, and it logs none of the warnings that a repeated load
  // gets from the service.
  loader.Load();
  EXPECT_EQ(Addressed().ClaimCount("low.wav"), 1);
  loader.SetEnabled(false);
  EXPECT_EQ(Addressed().ClaimCount("low.wav"), 0);
  EXPECT_THAT(log.Messages(LogType::Warning), ElementsAre());
}

TEST_F(AudioServiceTest, ASecondStartReplacesTheFirstPlayersAndKeepsItsOwn) {
  Service().PlayMusic(low);
  RunFrames(5);
  ASSERT_EQ(ResetAndStartAgain(), Outcome::INITIALIZED);
  Service().PlayMusic(high);
  RunFrames(5);
  EXPECT_NEAR(Level(kHighHertz), 1, 0.02);
  EXPECT_LT(Level(kLowHertz), 0.01);
  // One start makes ten handlers, so a higher count would mean that the first start's pool was
  // left behind.
  EXPECT_EQ(CountObjects("sfx_handler"), 10);
  EXPECT_EQ(AudioServiceSettings::Instance()->AudioService, &Service());

  // The players go with the updater's object, and later calls must cope without them.
  Engine::Scenes().FindObject("AudioServiceUpdater")->Destroy();
  RunFrames(2);
  Service().CrossFadeMusic(low, 1);
  EXPECT_EQ(Service().PlaySfx(beep), SfxPlayer::kNoPlay);
  EXPECT_LT(Testing::Listen(*this).Peak(), 0.001);
  EXPECT_EQ(CountObjects("sfx_handler") + CountObjects("MusicPlayer") + CountObjects("audioRequester"), 0);
}

TEST_F(ShippedAudioTest, EveryClipOfTheCatalogueLoads) {
  ASSERT_EQ(StartServices<AudioService>(), Outcome::INITIALIZED);
  AudioServiceSettings& settings = *AudioServiceSettings::Instance();
  for (const AudioCategory& category : settings.Categories()) settings.LoadClipsForCategory(category.Id);
  RunFrames(2);
  EXPECT_THAT(settings.GetAllClips(), testing::IsSupersetOf({"button_click", "popup_show", "popup_hide"}));
  for (const std::string& id : settings.GetAllClips())
    EXPECT_TRUE(settings.GetClipById({id})->ReferencedClip.Asset()) << id;
}

TEST_F(ShippedAudioTest, AMixerWithoutAGroupFailsTheStartAndLaterCallsOnlyLog) {
  OverrideSettings("TarnicServices/Audio/Audio service", R"({"OutputMixer": {"groups": [{"name": "Music"}]}})");
  StartServices<AudioService>();
  EXPECT_EQ(StatusOf<AudioService>(), ServiceStatus::FAILURE);
  EXPECT_THAT(*ResponseOf<AudioService>().Details(), HasSubstr("\"SFX\""));
  (void)log.TakeErrors();

  // The errors of the failed start were taken just above, so the next check sees what this call
  // logs.
  EXPECT_EQ(Get<AudioService>().PlaySfx({"button_click"}), SfxPlayer::kNoPlay);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("The audio service has not started."));
}

}  // namespace
}  // namespace Tarnic::Audio
