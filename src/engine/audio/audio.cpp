/*
 * Steps the playing sources by real time and mirrors them onto device voices, if there is a
 * device. Each step first renders any capture, then advances the sources, updates or starts their
 * voices, and finally lets the device tidy up. The playback position lives in the source, so it
 * moves on even in silence.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"

namespace Engine {

AudioSystem::AudioSystem() : _steppedAt(Time::Real()) {
  if (GetPlatform().IsRealDevice()) {
    _device = AudioDevice::OpenSpeakers();
    if (!_device) Log::Warning("No sound device was found: the game will be silent.");
  }
  Runtime::Current().On(Phase::Audio).Add(this, &AudioSystem::Step);
  Runtime::Current().pauseChanged.Add(this, &AudioSystem::OnPauseChanged);
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::StartCapture() {
  _playing.ForEach([](AudioSource& source) {
    source.Silence();
    // Cued sources are not advanced in the next step and may start a voice, so each resumes on the
    // new device from its present time.
    source._isCued = true;
  });
  _device.reset();  // before the next opens, since only one can be current
  _device = AudioDevice::OpenLoopback(kCaptureRate);
  // Comes after the device has opened, because Capture uses the device without checking it.
  _capture.emplace();
}

std::vector<float> AudioSystem::TakeCapture() { return _capture ? std::exchange(*_capture, {}) : std::vector<float>(); }

void AudioSystem::Step() {
  const double now = Time::Real();
  const double seconds = now - std::exchange(_steppedAt, now);
  // Renders the time just passed with the voices as the last step left them, before any change of
  // this step.
  if (_capture) Capture(seconds);

  _playing.ForEach([this, seconds](AudioSource& source) {
    // A source cued since the last step has not played during that time.
    if (!source._isCued) source.Advance(seconds);
    if (_device && source._isPlaying) Voice(source);
    // Cleared last, because Voice reads it to decide whether a sound may start.
    source._isCued = false;
  });
  if (_device) _device->Tidy();
}

void AudioSystem::Capture(double seconds) {
  double frames = 0;
  // Carries the fraction over, so that rounding does not add up: 0.01001 seconds are 441.441
  // frames, of which 441 are rendered now and 0.441 waits.
  _uncapturedFrames = std::modf(_uncapturedFrames + seconds * kCaptureRate, &frames);
  const size_t start = _capture->size();
  _capture->resize(start + 2 * static_cast<size_t>(frames));
  _device->Render(std::span(*_capture).subspan(start));
}

void AudioSystem::Voice(AudioSource& source) {
  AudioDevice::VoiceSettings settings{source.volume * listenerVolume, source.pitch, source.loop, Vec3(0)};
  if (source.output) settings.gain *= source.output->Gain();
  if (listener && source.spatialBlend > 0) {
    // Turns the offset from world axes into the listener's own, which is what the device expects.
    const Vec3 offset = glm::inverse(listener->Rotation()) * (source.Object().Position() - listener->Position());
    // The blend draws the sound towards the listener: 40 away at a blend of 0.5 is heard from 20.
    settings.offset = offset * Clamp01(source.spatialBlend);
  }

  if (source._voice) {
    _device->Update(*source._voice, settings);
  } else if (source._isCued || source.loop) {  // a sound that found no free voice stays unheard, unless it lasts
    // Starting at the source's own time puts a loop that gets its voice late where it would have
    // been.
    source._voice = _device->Start(source._clip, source._time, settings);
  }
}

void AudioSystem::OnPauseChanged(bool isPaused) {
  if (_device && !_capture) _device->SetPaused(isPaused);
  // Keeps the paused stretch out of the next step, which would otherwise skip the sources ahead by
  // it.
  _steppedAt = Time::Real();
}

AudioSystem& GetAudio() { return Slot<AudioSystem>(); }

}  // namespace Engine
