#include "framework/logging/console_tag_enabler_object.h"

#include <algorithm>

namespace Kelvo {

using KelvoLog::LogSource;

ConsoleTagEnablerObject& ConsoleTagEnablerObject::Instance() {
  auto& loaded = Slot<Tarnic::LoadedSettings>();
  if (const auto held = loaded.Find<ConsoleTagEnablerObject>()) return *held;

  std::unique_ptr<ConsoleTagEnablerObject> asset;
  Guarded(
      [&] { asset = Tarnic::ConfigGetter::TryLoad<ConsoleTagEnablerObject>("Console", "ConsoleTagEnablerObject"); });
  return *loaded.Keep(asset ? std::move(asset) : std::make_unique<ConsoleTagEnablerObject>());
}

bool ConsoleTagEnablerObject::IsTagEnabled(LogSource tag) {
  const TagEnabler* entry = GetTag(tag);
  return entry && entry->enabled;
}

bool ConsoleTagEnablerObject::AreCustomTagsEnabled() { return !_tagsEnabled || _customTagsEnabled; }

void ConsoleTagEnablerObject::EnableTag(LogSource tag, bool enabled) {
  if (TagEnabler* entry = GetTag(tag)) {
    entry->enabled = enabled;
  } else {
    Tags().push_back({tag, enabled});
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

std::vector<TagEnabler>& ConsoleTagEnablerObject::Tags() {
  if (!_tagsEnabled) {
    _tagsEnabled.emplace();
    _customTagsEnabled = true;
    SetAllTags(false);
  }
  return *_tagsEnabled;
}

}  // namespace Kelvo
