/*
 * Passes loading and unloading on to the audio settings, with a flag that lets only the first of
 * repeated calls through.
 */
#include "presentation/audio/audio_clips_category_loader.h"

namespace Tarnic::Audio {

void AudioClipsCategoryLoader::Load() {
  // The settings are tested first, so without them the flag stays false and Unload does nothing
  // either.
  if (!_serviceSettings || std::exchange(_loaded, true)) return;
  for (const std::string& category : _categoriesToLoad) _serviceSettings->LoadClipsForCategory(category);
}

void AudioClipsCategoryLoader::Unload() {
  if (!std::exchange(_loaded, false)) return;
  for (const std::string& category : _categoriesToLoad) _serviceSettings->UnloadClipsForCategory(category);
}

void AudioClipsCategoryLoader::OnEnable() {
  if (loadOnEnable) Load();
}

void AudioClipsCategoryLoader::OnDisable() {
  if (unloadOnDisable) Unload();
}

}  // namespace Tarnic::Audio
