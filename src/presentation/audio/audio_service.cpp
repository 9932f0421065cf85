/*
 * Puts the music player, the sound effect player and the master volume behind one service.
 * AsyncInit disposes the players of an earlier start, builds new ones and then applies the
 * volumes; the other calls are passed on to those players. The settings asset refers back to the
 * running service, so that a start by another instance can find it and dispose its players. The
 * UpdateRunner's object ties the players to its own life through a signal that calls Dispose.
 */
#include "presentation/audio/audio_service.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "presentation/audio/volume_control.h"

namespace Tarnic::Audio {
namespace {

// Throws for a missing group, so that a start fails here rather than with a player that has no
// output.
MixerGroup RequireGroup(const AudioMixer& mixer, std::string_view name) {
  if (const std::optional<MixerGroup> group = mixer.FindGroup(name)) return *group;
  throw std::runtime_error(fmt::format("The audio mixer has no group \"{}\".", name));
}

}  // namespace

void AudioService::UpdateRunner::Update() { OnUpdate.Raise(Time::Delta()); }

AudioService::~AudioService() { Dispose(); }

Task<ServiceInitializationResponse> AudioService::AsyncInit() {
  _config = AudioServiceSettings::Instance();
  if (!_config) co_return ServiceInitializationResponse{ServiceStatus::FAILURE, "Config not found"};

  // The config may name another service instance. Its players must go before Reset clears this
  // reference, which is the way to reach them.
  if (_config->AudioService) _config->AudioService->Dispose();
  Dispose();
  _config->Reset();
  StartPlayers();
  _config->AudioService = this;

  // The setters do nothing until the players exist, so they must follow StartPlayers. The master
  // volume comes from the field, the other two from their stored values.
  SetVolume(_volume);
  SetSfxVolume(kSfxVolume.Stored());
  SetMusicVolume(kMusicVolume.Stored());
  co_return ServiceInitializationResponse::Success;
}

// The groups come first, so that a faulty mixer leaves no objects behind.
void AudioService::StartPlayers() {
  const AudioMixer mixer(_config->OutputMixer);
  const MixerGroup music = RequireGroup(mixer, "Music");
  const MixerGroup sfx = RequireGroup(mixer, "SFX");
  _masterGroup = RequireGroup(mixer, "Master");

  SceneObject& updater = SceneObject::Create("AudioServiceUpdater");
  updater.KeepAcrossLoads();
  _updateRunner = updater.Add<UpdateRunner>();
  // When something else destroys the object, this is what disposes the players.
  _updateRunner->OnDestroyed.Add(this, &AudioService::Dispose);
  _sfxPlayer = std::make_unique<SfxPlayer>(*_config, sfx);
  _musicPlayer = std::make_unique<MusicPlayer>(*_config, music);
}

void AudioService::Dispose() {
  // Taking the runner out first makes a repeated call return at once, so the destructor may follow
  // an explicit Dispose, and a call before the first start does nothing.
  const Ref<UpdateRunner> runner = std::exchange(_updateRunner, nullptr);
  if (!runner) return;
  runner->OnDestroyed.Clear();  // its object goes at the end of the frame, when there may be new players
  runner->Object().Destroy();
  _config->AudioService = nullptr;
  _sfxPlayer->Dispose();
  _musicPlayer->Dispose();
}

float AudioService::MusicVolume() const { return CheckStarted() ? _musicPlayer->Volume() : 1; }

float AudioService::SfxVolume() const { return CheckStarted() ? _sfxPlayer->Volume() : 1; }

void AudioService::SetVolume(float volume) {
  // Keeps what Apply returns rather than the requested value.
  if (CheckStarted()) _volume = kMasterVolume.Apply(_masterGroup->Mixer(), volume);
}

void AudioService::SetMusicVolume(float volume) {
  if (CheckStarted()) _musicPlayer->SetVolume(volume);
}

void AudioService::SetSfxVolume(float volume) {
  if (CheckStarted()) _sfxPlayer->SetVolume(volume);
}

void AudioService::PlayMusic(const ClipId& clipId, float fadeInSeconds) {
  if (CheckStarted()) _musicPlayer->Play(clipId, fadeInSeconds);
}

void AudioService::CrossFadeMusic(const ClipId& clipId, float duration) {
  if (CheckStarted()) _musicPlayer->CrossFade(clipId, duration);
}

void AudioService::StopMusic(float fadeOutSeconds) {
  if (CheckStarted()) _musicPlayer->Stop(fadeOutSeconds);
}

int AudioService::PlaySfx(const ClipId& clipId, float volumeModifier) {
  return CheckStarted() ? _sfxPlayer->Play(clipId, volumeModifier) : SfxPlayer::kNoPlay;
}

int AudioService::PlaySfx(const ClipId& clipId, SceneObject& toFollow) {
  return CheckStarted() ? _sfxPlayer->Play(clipId, toFollow) : SfxPlayer::kNoPlay;
}

int AudioService::PlaySfx(const ClipId& clipId, Vec3 at) {
  return CheckStarted() ? _sfxPlayer->Play(clipId, at) : SfxPlayer::kNoPlay;
}

void AudioService::UpdatePlayingClipVolume(int playId, float newVolume) {
  if (CheckStarted()) _sfxPlayer->UpdatePlayingClipVolume(playId, newVolume);
}

void AudioService::StopPlayingSfx(int playId) {
  if (CheckStarted()) _sfxPlayer->StopPlaying(playId);
}

void AudioService::StopPlayingAllSfx() {
  if (CheckStarted()) _sfxPlayer->StopPlayingAll();
}

void AudioService::LoadClipsForCategory(std::string_view categoryId, std::function<void()> onLoaded) {
  if (CheckStarted()) return _config->LoadClipsForCategory(categoryId, std::move(onLoaded));
  // Called even though nothing was loaded, so that a caller waiting for it can go on.
  if (onLoaded) onLoaded();
}

void AudioService::UnloadClipsForCategory(std::string_view categoryId) {
  if (CheckStarted()) _config->UnloadClipsForCategory(categoryId);
}

// One pointer answers for everything: StartPlayers makes the music player last, so the master
// group and the sound effect player exist once it does.
bool AudioService::CheckStarted() const {
  if (!_musicPlayer) Log::Error("The audio service has not started.");
  return _musicPlayer != nullptr;
}

}  // namespace Tarnic::Audio
