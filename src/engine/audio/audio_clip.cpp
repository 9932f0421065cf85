/*
 * Loads WAV files into shared clips. Load looks in a per-asset cache of weak pointers and reads
 * the file when no one holds the clip any more.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_audio.h>
#include <fmt/format.h>

#include <cstring>
#include <map>
#include <string>

#include "engine/core/slot.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"

namespace Engine {
namespace {

struct LoadedClips {
  std::map<std::string, std::weak_ptr<const AudioClip>> byAsset;
};

AudioClipPtr ReadWav(std::string_view asset) {
  const std::string bytes = Assets::ReadBytes(asset);
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  // The 1 makes SDL close the stream, even on failure; the bytes remain owned by the string.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size)) {
    throw IoError(fmt::format("{} is not a WAV file: {}", asset, SDL_GetError()));
  }
  // Frees SDL's buffer on each way out, including the throw below.
  const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(data, SDL_FreeWAV);
  if (format.format != AUDIO_S16SYS || format.channels > 2 || size == 0) {
    throw IoError(fmt::format("{} must hold 16-bit samples of one or two channels", asset));
  }

  std::vector<int16_t> samples(size / sizeof(int16_t));
  std::memcpy(samples.data(), data, samples.size() * sizeof(int16_t));
  return std::make_shared<AudioClip>(std::move(samples), format.channels, format.freq);
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view asset) {
  std::weak_ptr<const AudioClip>& loaded = Slot<LoadedClips>().byAsset[std::string(asset)];
  AudioClipPtr clip = loaded.lock();
  // If reading throws, the entry stays expired and the next call tries again.
  if (!clip) loaded = clip = ReadWav(asset);
  return clip;
}

float AudioClip::Length() const {
  // The count covers all channels: 88200 samples in stereo at 44100 Hz last one second.
  return static_cast<float>(static_cast<double>(_samples.size()) / _channels / _sampleRate);
}

}  // namespace Engine
