/*
 * Copies the preference texts of the registered keys into key files at each start, until one run
 * copies nothing and sets the done mark.
 */
#include "storage/files/prefs_to_file_storage.h"

#include "engine/io/preferences.h"
#include "storage/files/file_storage.h"
#include "storage/key_registry.h"

namespace Tarnic::DataCacheLocalNS {

void PrefsToFileStorage::Patch(FileStorage& fileStorage) {
  constexpr std::string_view kDoneKey = "PrefsToFileStoragePatch2";
  Preferences& preferences = Preferences::Instance();
  if (preferences.GetInt(kDoneKey) > 0) return;

  bool copiedAny = false;
  for (const std::string& key : KeyRegistry::ParseKeys(preferences.GetString(KeyRegistry::kKey))) {
    const std::string text = preferences.GetString(key);
    if (!text.empty() && !fileStorage.HasKey(key) && fileStorage.SetString(key, text)) copiedAny = true;
  }
  fileStorage.Flush();
  // A run that copied something leaves the mark unset, so a text whose write failed is copied
  // again next time.
  if (!copiedAny) preferences.SetInt(kDoneKey, 1);
}

}  // namespace Tarnic::DataCacheLocalNS
