#include "framework/logging/console_tag_enabler_object.h"

#include <algorithm>

namespace Kelvo {

using KelvoLog::LogSource;

bool ConsoleTagEnablerObject::IsTagEnabled(LogSource tag) {
  const TagEnabler* entry = GetTag(tag);
  return entry && entry->enabled;
}

bool ConsoleTagEnablerObject::AreCustomTagsEnabled() { return !_tagsEnabled || _customTagsEnabled; }

void ConsoleTagEnablerObject::SetTag(LogSource source, bool enabled) {
  if (TagEnabler* entry = GetTag(source)) {
    entry->enabled = enabled;
  } else {
    Tags().push_back({source, enabled});
  }
}

void ConsoleTagEnablerObject::SetAllTags(bool enabled) {
  for (const LogSource source : EnumValues<LogSource>()) EnableTag(source, enabled);
}

std::map<LogSource, bool> ConsoleTagEnablerObject::GetTags() {
  std::map<LogSource, bool> flags;
  for (const TagEnabler& entry : Tags()) flags[entry.source] = entry.enabled;
  return flags;
}

TagEnabler* ConsoleTagEnablerObject::GetTag(LogSource source) {
  const auto found = std::ranges::find(Tags(), source, &TagEnabler::source);
  return found == Tags().end() ? nullptr : &*found;
}

void ConsoleTagEnablerObject::CreateDictionary() {
  _tagsEnabled.emplace();
  _customTagsEnabled = true;
  SetAllTags(false);
}

std::vector<TagEnabler>& ConsoleTagEnablerObject::Tags() {
  if (!_tagsEnabled) CreateDictionary();
  return *_tagsEnabled;
}

}  // namespace Kelvo
