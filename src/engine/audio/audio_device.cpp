/*
 * Plays clips through OpenAL on a fixed pool of voices, to the speakers or into memory. Start
 * takes a free voice and attaches the clip's buffer, which is uploaded once and shared by the
 * voices that play it. A voice holds its clip while in use, and buffers refer to clips weakly, so
 * Tidy can delete those whose clip is gone. State owns the OpenAL objects and releases them in
 * order.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

// When all of these are taken, Start returns nothing and the sound goes without a voice.
constexpr size_t kVoiceCount = 48;
/// A positional sound has its full volume up to this far from the listener, and half of it twice as far.
constexpr float kFullVolumeDistance = 25;

}  // namespace

struct AudioDevice::State {
  struct Voice {
    ALuint source = 0;
    /// Null while it is free.
    AudioClipPtr clip;
    // Set once the voice has been let go but may still be heard; Tidy frees it when playback ends.
    bool isRingingOut = false;
  };
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint id = 0;
  };

  /// Takes the device over. Null when it is null or refuses the attributes.
  static std::unique_ptr<State> Open(ALCdevice* device, std::vector<ALCint> attributes);
  ~State();

  [[nodiscard]] ALuint BufferOf(const AudioClipPtr& clip);

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::array<Voice, kVoiceCount> voices;
  std::vector<Buffer> buffers;
};

std::unique_ptr<AudioDevice::State> AudioDevice::State::Open(ALCdevice* device, std::vector<ALCint> attributes) {
  if (!device) return nullptr;
  auto state = std::make_unique<State>();
  // Stored before anything can fail, so that the destructor closes the device if no context can be
  // made.
  state->device = device;
  // The closing 0 ends the list for OpenAL, so callers pass pairs without a terminator.
  attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
  state->context = alcCreateContext(device, attributes.data());
  if (!state->context) return nullptr;

  // The source calls below act on the current context, so this has to come first.
  alcMakeContextCurrent(state->context);
  for (Voice& voice : state->voices) {
    alGenSources(1, &voice.source);
    // Positions count from the listener, matching the offsets in VoiceSettings.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // stereo goes to the speakers as it was mixed
    // With OpenAL's default distance model, gain beyond this is 25 / distance, so a mono sound 100
    // away has a quarter of its volume.
    alSourcef(voice.source, AL_REFERENCE_DISTANCE, kFullVolumeDistance);
  }
  return state;
}

AudioDevice::State::~State() {
  if (context) {
    // Sources go first, since a buffer still attached to one cannot be deleted. The context must
    // be gone before the device closes.
    for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
    for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
  alcCloseDevice(device);
}

ALuint AudioDevice::State::BufferOf(const AudioClipPtr& clip) {
  // Compares the living clips, not raw addresses: an expired entry locks to null and cannot match
  // a new clip that reuses its memory. The clip must not be null.
  const auto found = std::ranges::find(buffers, clip, [](const Buffer& buffer) { return buffer.clip.lock(); });
  if (found != buffers.end()) return found->id;

  Buffer& buffer = buffers.emplace_back(Buffer{clip});
  alGenBuffers(1, &buffer.id);
  alBufferData(buffer.id, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->Samples().data(),
               static_cast<ALsizei>(clip->Samples().size_bytes()), clip->SampleRate());
  return buffer.id;
}

AudioDevice::AudioDevice(std::unique_ptr<State> state) : _state(std::move(state)) {}

AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  std::unique_ptr<State> state = State::Open(alcOpenDevice(nullptr), {});
  return std::unique_ptr<AudioDevice>(state ? new AudioDevice(std::move(state)) : nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
  // Render depends on this format: interleaved floats for two channels.
  std::unique_ptr<State> state = State::Open(
      alcLoopbackOpenDeviceSOFT(nullptr),
      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
  // Unlike OpenSpeakers, which answers null, a failure here throws.
  if (!state) throw std::runtime_error("The loopback sound device cannot be opened.");
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

std::optional<AudioDevice::VoiceId> AudioDevice::Start(const AudioClipPtr& clip, double seconds,
                                                       const VoiceSettings& settings) {
  const auto voice = std::ranges::find_if(_state->voices, [](const State::Voice& other) { return !other.clip; });
  if (voice == _state->voices.end()) return std::nullopt;

  const auto id = static_cast<VoiceId>(voice - _state->voices.begin());
  // Marks the voice as taken and keeps the clip alive, and with it the buffer, for as long as it
  // plays.
  voice->clip = clip;
  // Applied before playback, so that the first samples already have the right gain, pitch and
  // position.
  Update(id, settings);
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(_state->BufferOf(clip)));
  // An offset set on a source that is not playing takes effect when it starts.
  alSourcef(voice->source, AL_SEC_OFFSET, static_cast<float>(seconds));
  alSourcePlay(voice->source);
  return id;
}

void AudioDevice::Update(VoiceId voice, const VoiceSettings& settings) {
  const ALuint source = _state->voices[voice].source;
  // OpenAL rejects a negative gain and would keep the old one, so it is raised to silence.
  alSourcef(source, AL_GAIN, std::max(settings.gain, 0.0f));
  alSourcef(source, AL_PITCH, std::max(settings.pitch, 0.0f));
  alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
  // OpenAL's listener faces -z by default, so an offset of 5 along z becomes -5, straight ahead.
  alSource3f(source, AL_POSITION, settings.offset.x, settings.offset.y, -settings.offset.z);  // right-handed
}

void AudioDevice::Stop(VoiceId voice) {
  State::Voice& stopped = _state->voices[voice];
  alSourceStop(stopped.source);
  // Detaches the buffer, which could not be deleted while a source uses it.
  alSourcei(stopped.source, AL_BUFFER, 0);
  stopped.clip = nullptr;
  stopped.isRingingOut = false;
}

void AudioDevice::LetRingOut(VoiceId voice) {
  // Without this a looping sound would not end, and Tidy could not free its voice.
  alSourcei(_state->voices[voice].source, AL_LOOPING, AL_FALSE);
  _state->voices[voice].isRingingOut = true;
}

void AudioDevice::Tidy() {
  for (VoiceId voice = 0; voice < kVoiceCount; ++voice) {
    if (!_state->voices[voice].isRingingOut) continue;
    // If the query fails, this value stands and the voice is freed.
    ALint playback = AL_STOPPED;
    alGetSourcei(_state->voices[voice].source, AL_SOURCE_STATE, &playback);
    if (playback != AL_PLAYING) Stop(voice);
  }
  // Runs after the voices, because stopping one may have dropped the last hold on its clip. A
  // buffer in use is kept, since its voice still holds the clip.
  std::erase_if(_state->buffers, [](const State::Buffer& buffer) {
    if (!buffer.clip.expired()) return false;
    alDeleteBuffers(1, &buffer.id);
    return true;
  });
}

void AudioDevice::SetPaused(bool isPaused) {
  // Pausing the whole device leaves each voice at its place, ready to go on from there.
  isPaused ? alcDevicePauseSOFT(_state->device) : alcDeviceResumeSOFT(_state->device);
}

void AudioDevice::Render(std::span<float> stereoSamples) {
  // OpenAL counts frames, not samples: 1470 floats are 735 frames.
  alcRenderSamplesSOFT(_state->device, stereoSamples.data(), static_cast<ALCsizei>(stereoSamples.size() / 2));
}

}  // namespace Engine
