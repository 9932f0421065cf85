/*
 * Turns a request for a sound into a configured source. Play settles on a clip, checks the delay,
 * moves the object and then takes a source from SourceFor. The move comes first because a voice
 * object copies the position.
 */
#include "game/sound/audio_source_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/data/random.h"
#include "engine/scene/scene_object.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {

AudioSourcePlayer::AudioSourcePlayer(const std::vector<std::string>& clipNames) {
  for (const std::string& name : clipNames) clips.push_back(AudioClip::Load("sounds/" + name + ".wav"));
}

Ref<AudioSource> AudioSourcePlayer::Play(Clip clip, std::optional<float> subVolume) {
  return Play(Object().Position(), std::move(clip), subVolume);
}

Ref<AudioSource> AudioSourcePlayer::Play(Vec3 position, Clip clip, std::optional<float> subVolume) {
  if (!clip && !clips.empty()) clip = Random::Shared().Pick(clips);
  // A refused call leaves the last start time alone, so repeated calls cannot extend the delay.
  if (!clip || (_lastStartTime && Time::Game() - *_lastStartTime < minDelay)) return nullptr;
  _lastStartTime = Time::Game();
  Object().SetPosition(position);

  AudioSource& source = SourceFor(*clip);
  SoundManager::Instance()->Route(source, type);
  source.SetClip(std::move(clip));
  // A difference of 0.03 gives 0.97 to 1.06.
  source.pitch = Random::Shared().Range(1 - pitchDifference, 1 + 2 * pitchDifference);
  source.volume = subVolume.value_or(volume);
  source.Play();
  return source;
}

float AudioSourcePlayer::FirstClipSeconds() const { return clips.empty() ? 0 : clips.front()->Length(); }

AudioSource& AudioSourcePlayer::SourceFor(const AudioClip& clip) {
  if (!allowMultipleSources) return Object().GetOrAdd<AudioSource>();

  SceneObject& voice = SceneObject::Create(Object().Name() + " voice").SetPosition(Object().Position());
  // The extra second leaves room for a pitch below 1, which makes the clip last longer than its
  // length.
  CallAfter(&voice, GameSeconds(clip.Length() + 1), [&voice] { voice.Destroy(); });
  return voice.Add<AudioSource>();
}

}  // namespace Vantoly
