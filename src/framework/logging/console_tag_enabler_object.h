#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/logging/kelvo_log.h"
#include "framework/settings/settings_asset.h"

namespace Kelvo {

struct TagEnabler {
  KelvoLog::LogSource source = KelvoLog::LogSource::ABTesting;
  bool enabled = false;

  JSON_FIELDS(source, enabled)
};

/// Which tags' plain messages `KelvoLog` writes. Changes last for the run only.
class ConsoleTagEnablerObject final : public Tarnic::ServicesManagerNS::SettingsAsset {
 public:
  [[nodiscard]] bool IsTagEnabled(KelvoLog::LogSource tag);
  [[nodiscard]] bool AreCustomTagsEnabled();
  void EnableTag(KelvoLog::LogSource tag, bool enabled) { SetTag(tag, enabled); }
  void SetTag(KelvoLog::LogSource source, bool enabled);
  void SetAllTags(bool enabled);
  /// Of two entries for one tag, this reports the last, while the first is the one that counts.
  [[nodiscard]] std::map<KelvoLog::LogSource, bool> GetTags();
  /// The tag's first entry, or null.
  [[nodiscard]] TagEnabler* GetTag(KelvoLog::LogSource source);
  /// Starts the list afresh, with every source tag off and custom tags on.
  void CreateDictionary();

  void ListFields(FieldList& fields) {
    fields.Add("TagsEnabled", _tagsEnabled)
        .Add("CustomFlagKey", _customFlagKey)
        .Add("CustomTagsEnabled", _customTagsEnabled);
  }

 private:
  /// The list, which is made on first need when the asset has none.
  std::vector<TagEnabler>& Tags();

  std::optional<std::vector<TagEnabler>> _tagsEnabled;
  std::string _customFlagKey = "CUSTOM_FLAGS_ENABLED";
  bool _customTagsEnabled = true;
};

}  // namespace Kelvo
