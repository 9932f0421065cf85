/*
 * Keeps one sound manager in charge and applies the player's switches through mixer snapshots. The
 * first manager to reach TakeCharge fills the slot, makes the players and reads the stored
 * switches; a frame later the mixer takes them up. From then on a change of a switch or of the
 * mute goes through changeSnapshot, while sources reach their mixer group through Route.
 */
#include "game/sound/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/waits.h"
#include "engine/scene/scene_object.h"
#include "game/saves/local_store.h"
#include "storage/data_cache_local.h"

namespace Vantoly {

ENUM_NAMES(SoundManager::Snapshot, AllSounds, NoSounds, FxOnly, MusicOnly)

namespace {

constexpr float kMusicVolume = 0.7f;
constexpr float kSilent = AudioMixer::kSilentDecibels;

// The snapshot names must match those of the Snapshot enum, because changeSnapshot asks for them
// by the enumerator's name. Each lists only the groups that it silences.
struct GameMixer {
  AudioMixer mixer{MixerLayout{.groups = {{"Master"}, {"Music", "Master"}, {"FX", "Master"}},
                               .snapshots = {{"AllSounds", {}},
                                             {"NoSounds", {{"Music", kSilent}, {"FX", kSilent}}},
                                             {"FxOnly", {{"Music", kSilent}}},
                                             {"MusicOnly", {{"FX", kSilent}}}}}};
};

SoundManager::Snapshot SnapshotFor(bool fxOn, bool musicOn) {
  using enum SoundManager::Snapshot;
  if (fxOn) return musicOn ? AllSounds : FxOnly;
  return musicOn ? MusicOnly : NoSounds;
}

}  // namespace

Ref<SoundManager> SoundManager::Instance() {
  if (!Slot<Ref<SoundManager>>()) SceneObject::Create("SoundManager").Add<SoundManager>().TakeCharge();
  return Slot<Ref<SoundManager>>();
}

void SoundManager::OnCreate() { TakeCharge(); }

void SoundManager::TakeCharge() {
  // A later manager stops here, so it makes no players and leaves the stored switches unread.
  if (Slot<Ref<SoundManager>>()) return;
  Slot<Ref<SoundManager>>() = this;
  Object().KeepAcrossLoads();
  AddPlayers();

  _fxOn = LocalStore().GetBool(fxEnabledKey, true);
  _musicOn = LocalStore().GetBool(musicEnabledKey, true);
  GetAudio().listenerVolume = 0;  // until the mixer has taken up the switches
  // The 0 picks the overload that takes seconds, so the mixer goes to the matching snapshot
  // without a fade, and the listener's volume comes back up with it.
  CallAfter(this, NextFrame(), [this] { changeSnapshot(0); });
}

void SoundManager::AddPlayers() {
  const auto addPlayer = [this](const std::vector<std::string>& clips, float pitchDifference, float minDelay) {
    auto& player = Object().AddChild(clips.front()).Add<AudioSourcePlayer>(clips);
    player.pitchDifference = pitchDifference;
    player.minDelay = minDelay;
    return &player;
  };
  unlockEnclosureFx = addPlayer({"unlock_enclosure"}, 0, 0);
  thresholdFx = addPlayer({"threshold"}, 0, 0.2f);
  clickUpgradeFx = addPlayer({"click_upgrade"}, 0.02f, 0.07f);
  clickFx = addPlayer({"click"}, 0.03f, 0);
  clickCloseFx = addPlayer({"click_close"}, 0.03f, 0);
  earnedMoneyFx = addPlayer({"earned_money_1", "earned_money_2", "earned_money_3"}, 0.005f, 0.12f);

  homeAudioSource = Object().Add<AudioSource>();
  homeAudioSource->SetClip(AudioClip::Load("sounds/park_theme.wav"));
  homeAudioSource->loop = true;
  homeAudioSource->volume = kMusicVolume;
  Route(*homeAudioSource, SoundType::Music);
}

void SoundManager::setFX(bool value) {
  _fxOn = value;
  LocalStore().SetBool(fxEnabledKey, value);
  changeSnapshot();
}

void SoundManager::setMusic(bool value) {
  _musicOn = value;
  LocalStore().SetBool(musicEnabledKey, value);
  changeSnapshot();
  // Music asked for while the switch was off starts here. Switching it off does not stop the
  // source; only its mixer group falls silent.
  if (_isHomeMusicWanted) startHomeMusic();
}

void SoundManager::SetMuted(bool isMuted) {
  _isMuted = isMuted;
  changeSnapshot();
}

void SoundManager::changeSnapshot(std::optional<Snapshot> snapshot, std::optional<float> seconds) {
  const Snapshot matching = _isMuted ? Snapshot::NoSounds : SnapshotFor(_fxOn, _musicOn);
  // An empty optional compares less than 0, so a call without seconds takes transitionDuration, as
  // a negative value does. A snapshot passed in wins over both the mute and the switches.
  Slot<GameMixer>().mixer.TransitionTo(EnumName(snapshot.value_or(matching)),
                                       seconds >= 0 ? *seconds : transitionDuration);
  GetAudio().listenerVolume = volume;
}

void SoundManager::startHomeMusic() {
  _isHomeMusicWanted = true;
  if (_musicOn && !homeAudioSource->IsPlaying()) homeAudioSource->Play();
}

void SoundManager::Route(AudioSource& source, SoundType type) const {
  source.output = Slot<GameMixer>().mixer.FindGroup(type == SoundType::Music ? "Music" : "FX");
}

}  // namespace Vantoly
