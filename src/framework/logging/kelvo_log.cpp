#include "framework/logging/kelvo_log.h"

#include <fmt/format.h>

#include "engine/data/text.h"
#include "framework/logging/console_tag_enabler_object.h"

namespace Kelvo::KelvoLog {

ConsoleTagEnablerObject& CreateTagSettingsAsset() {
  auto& loaded = Slot<Tarnic::LoadedSettings>();
  if (const auto held = loaded.Find<ConsoleTagEnablerObject>()) return *held;

  std::unique_ptr<ConsoleTagEnablerObject> asset;
  Guarded(
      [&] { asset = Tarnic::ConfigGetter::TryLoad<ConsoleTagEnablerObject>("Console", "ConsoleTagEnablerObject"); });
  return *loaded.Keep(asset ? std::move(asset) : std::make_unique<ConsoleTagEnablerObject>());
}

bool CheckIfTagIsEnabled(LogSource tag, bool isCustomTag) {
  ConsoleTagEnablerObject& tags = CreateTagSettingsAsset();
  return isCustomTag ? tags.AreCustomTagsEnabled() : tags.IsTagEnabled(tag);
}

void SubLog(std::string_view customTag, LogSource sourceTag, LogType type, std::string_view message) {
  const auto tagged = [&] {
    return fmt::format("[{}]: {}", customTag.empty() ? Text::ToLower(EnumName(sourceTag)) : customTag, message);
  };
  if (type == LogType::Error) return Engine::Log::Error(tagged());
  if (type == LogType::Warning) return Engine::Log::Warning(tagged());
  if (CheckIfTagIsEnabled(sourceTag, !customTag.empty())) Engine::Log::Info(tagged());
}

}  // namespace Kelvo::KelvoLog
