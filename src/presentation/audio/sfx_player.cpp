/*
 * Plays each sound on a handler from a pool that starts at ten and grows on demand. The public
 * ways to play meet in one template, which takes a free handler, looks up the entry, starts it and
 * answers the handler's id. That id is the link back to the sound: later volume changes and stops
 * search the pool for a live handler that still bears it.
 */
#include "presentation/audio/sfx_player.h"

#include <utility>

#include "framework/logging/tarn_log.h"
#include "presentation/audio/volume_control.h"

namespace Tarnic::Audio {
namespace {

constexpr int kInitialHandlers = 10;

}  // namespace

SfxPlayer::SfxPlayer(AudioServiceSettings& settings, MixerGroup outputMixerGroup)
    : _settings(settings), _outputMixerGroup(std::move(outputMixerGroup)) {
  for (int i = 0; i < kInitialHandlers; ++i) CreateHandler();
}

void SfxPlayer::SetVolume(float volume) { _volume = kSfxVolume.Apply(_outputMixerGroup.Mixer(), volume); }

template <class Manner>
int SfxPlayer::Start(const ClipId& clipId, Manner& manner) {
  // Disposal empties the pool but would not keep GetFreeHandler from making a new handler, so the
  // flag is checked first.
  if (_isDisposed) return kNoPlay;
  AudioClipHandler& handler = GetFreeHandler();
  const AudioClipData* entry = GetClipToPlay(clipId);
  if (!entry) {
    TarnLog::Error("Clip not found : " + clipId.Id);
    return kNoPlay;
  }
  handler.Play(*entry, manner);
  return handler.Id;
}

int SfxPlayer::Play(const ClipId& clipId, float clipVolume) { return Start(clipId, clipVolume); }

int SfxPlayer::Play(const ClipId& clipId, SceneObject& toFollow) { return Start(clipId, toFollow); }

int SfxPlayer::Play(const ClipId& clipId, Vec3 at) { return Start(clipId, at); }

void SfxPlayer::UpdatePlayingClipVolume(int playId, float newVolume) {
  if (AudioClipHandler* handler = FindPlaying(playId)) handler->UpdateVolume(kSfxVolume.Clamp(newVolume));
}

void SfxPlayer::StopPlaying(int playId) {
  if (AudioClipHandler* handler = FindPlaying(playId)) StopPlaying(*handler);
}

void SfxPlayer::StopPlayingAll() {
  for (const Ref<AudioClipHandler>& handler : _handlers) {
    if (handler) StopPlaying(*handler);
  }
}

void SfxPlayer::Dispose() {
  _isDisposed = true;
  for (const Ref<AudioClipHandler>& handler : std::exchange(_handlers, {})) {
    if (handler) handler->Object().Destroy();
  }
}

AudioClipHandler& SfxPlayer::GetFreeHandler() {
  // Handlers that no longer exist equal an empty reference; dropping them lets the loop below use
  // the rest unchecked.
  std::erase(_handlers, Ref<AudioClipHandler>());
  for (const Ref<AudioClipHandler>& handler : _handlers) {
    if (handler->IsAlive) continue;
    handler->ResetHandler();
    // A reused handler gets a fresh number, so an id kept from its earlier sound no longer finds
    // it: the handler made as 3 may come back as 10.
    handler->Id = _idGenerator++;
    return *handler;
  }
  return CreateHandler();
}

AudioClipHandler& SfxPlayer::CreateHandler() {
  SceneObject& object = SceneObject::Create("sfx_handler");
  object.KeepAcrossLoads();
  AudioClipHandler& handler = object.Add<AudioClipHandler>();
  handler.ResetHandler();
  handler.Id = _idGenerator++;
  handler.SetOutput(_outputMixerGroup);
  _handlers.emplace_back(handler);
  return handler;
}

AudioClipHandler* SfxPlayer::FindPlaying(int playId) const {
  for (const Ref<AudioClipHandler>& handler : _handlers) {
    if (handler && handler->IsAlive && handler->Id == playId) return handler.Get();
  }
  return nullptr;
}

}  // namespace Tarnic::Audio
