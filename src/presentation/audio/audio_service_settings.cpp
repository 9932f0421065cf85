/*
 * Looks up entries of the audio catalogue and loads or releases their clips a category at a time.
 * LoadClipsForCategory turns away unknown and already loaded categories and leaves the rest to
 * LoadClips in the background; UnloadClipsForCategory releases the clips again. Both go by the
 * list of loaded category ids, which Reset empties. The volume setters pass their value on to the
 * current service.
 */
#include "presentation/audio/audio_service_settings.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "framework/tasks/tasks_extensions.h"
#include "presentation/audio/audio_service.h"

namespace Tarnic::Audio {

// A volume of 0 is accepted, and there is no upper limit here, but a pitch of 0 is refused.
void AudioClipData::Validate() const {
  RequireField(Volume >= 0, "Volume", "must not be negative");
  RequireField(Pitch > 0, "Pitch", "must be positive");
}

// Searches the categories in their order. The pointer leads into the catalogue's own vectors, so
// it holds only while these are not changed.
AudioClipData* AudioServiceSettings::GetClipById(const ClipId& clipId) {
  for (AudioCategory& category : _categories) {
    const auto entry = std::ranges::find(category.Clips, clipId.Id, &AudioClipData::ClipId);
    if (entry != category.Clips.end()) return &*entry;
  }
  return nullptr;
}

AudioCategory* AudioServiceSettings::GetCategoryById(std::string_view categoryId) {
  const auto category = std::ranges::find(_categories, categoryId, &AudioCategory::Id);
  return category == _categories.end() ? nullptr : &*category;
}

std::vector<std::string> AudioServiceSettings::GetAllClips() const {
  std::vector<std::string> ids;
  for (const AudioCategory& category : _categories) {
    for (const AudioClipData& entry : category.Clips) ids.push_back(entry.ClipId);
  }
  return ids;
}

void AudioServiceSettings::LoadClipsForCategory(std::string_view categoryId, std::function<void()> onLoaded) {
  AudioCategory* category = GetCategoryById(categoryId);
  if (!category) {
    Log::Error(fmt::format("Tried to load a category that doesn't exist: {}", categoryId));
  } else if (IsLoaded(categoryId)) {
    Log::Warning(fmt::format("Trying to load an already loaded category: {}", categoryId));
  } else {
    // Returns here because LoadClips calls `onLoaded` itself; going on would call it a second
    // time.
    return TasksExtensions::HandleBackgroundException(LoadClips(category, std::move(onLoaded)));
  }
  if (onLoaded) onLoaded();
}

Task<> AudioServiceSettings::LoadClips(AudioCategory* category, std::function<void()> onLoaded) {
  std::vector<Task<AudioClipPtr>> loads;
  // All loads are requested before the first wait, so that they need not run one after another.
  for (AudioClipData& entry : category->Clips) loads.push_back(entry.ReferencedClip.LoadAssetAsync());
  for (const Task<AudioClipPtr>& load : loads) co_await load;

  // The category counts as loaded only from here, so a second request made during the load also
  // gets this far. The test keeps the id in the list once.
  if (!IsLoaded(category->Id)) _categoriesLoaded.push_back(category->Id);
  if (onLoaded) onLoaded();
}

void AudioServiceSettings::UnloadClipsForCategory(std::string_view categoryId) {
  AudioCategory* category = GetCategoryById(categoryId);
  if (!category) {
    Log::Warning(fmt::format("Tried to unload a category that doesn't exist: {}", categoryId));
  } else if (!IsLoaded(categoryId)) {
    Log::Warning(fmt::format("Trying to unload a non loaded category: {}", categoryId));
  } else {
    for (AudioClipData& entry : category->Clips) entry.ReferencedClip.ReleaseAsset();
    std::erase(_categoriesLoaded, category->Id);
  }
}

void AudioServiceSettings::Reset() {
  for (AudioCategory& category : _categories) {
    for (AudioClipData& entry : category.Clips) {
      // Goes by the clip's own asset and not by the category list, so a clip is released even if
      // its category was never listed as loaded.
      if (entry.ReferencedClip.Asset()) entry.ReferencedClip.ReleaseAsset();
    }
  }
  _categoriesLoaded.clear();
  AudioService = nullptr;
}

void AudioServiceSettings::SetMasterVolume(float volume) const {
  if (AudioService) AudioService->SetVolume(volume);
}

void AudioServiceSettings::SetMusicVolume(float volume) const {
  if (AudioService) AudioService->SetMusicVolume(volume);
}

void AudioServiceSettings::SetSfxVolume(float volume) const {
  if (AudioService) AudioService->SetSfxVolume(volume);
}

bool AudioServiceSettings::IsLoaded(std::string_view categoryId) const {
  return std::ranges::find(_categoriesLoaded, categoryId) != _categoriesLoaded.end();
}

}  // namespace Tarnic::Audio
