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
  /// The packaged asset or, without one, a blank: every source tag off and custom tags on.
  [[nodiscard]] static ConsoleTagEnablerObject& Instance();

  [[nodiscard]] bool IsTagEnabled(KelvoLog::LogSource tag);
  [[nodiscard]] bool AreCustomTagsEnabled();
  void EnableTag(KelvoLog::LogSource tag, bool enabled);
  void SetAllTags(bool enabled);
  /// Of two entries for one tag, this reports the last, while the first is the one that counts.
  [[nodiscard]] std::map<KelvoLog::LogSource, bool> GetTags();

  void ListFields(FieldList& fields) {
    fields.Add("TagsEnabled", _tagsEnabled)
        .Add("CustomFlagKey", _customFlagKey)
        .Add("CustomTagsEnabled", _customTagsEnabled);
  }

 private:
  [[nodiscard]] TagEnabler* GetTag(KelvoLog::LogSource source);
  /// The list, which is made on first need when the asset has none.
  std::vector<TagEnabler>& Tags();

  std::optional<std::vector<TagEnabler>> _tagsEnabled;
  std::string _customFlagKey = "CUSTOM_FLAGS_ENABLED";
  bool _customTagsEnabled = true;
};

}  // namespace Kelvo
