/*
 * Holds the schedule and the opening intent data in `_state` and mirrors them to a JSON file, read
 * once on construction. Cancelling, opening and taking the intent data write at once, while `Send`
 * only sets a flag that `Flush` acts on. `Flush` also hands a copy of the schedule to a
 * `DesktopNotifier`, which runs until it is replaced or the schedule is cancelled.
 */
#include "sdk/notifications/stand_in_notification_centre.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/platform/platform.h"

namespace Sdk {

using namespace Engine;

StandInNotificationCentre::StandInNotificationCentre() : _file(DataFolder::Instance().Path() / "notifications.json") {
  Load();
  Runtime::Current().flushStores.Add(this, &StandInNotificationCentre::Flush);
}

bool StandInNotificationCentre::HasPermission(const std::string& permission) const {
  // A permission has to be requested first; until then the answer is false even when
  // `grantsPermission` is set.
  return grantsPermission && std::ranges::count(requestedPermissions, permission) > 0;
}

void StandInNotificationCentre::Send(Notification notification, const std::string& channelId) {
  _state.scheduled.push_back({std::move(notification), channelId});
  _hasUnsavedSends = true;
}

void StandInNotificationCentre::CancelAllScheduled() {
  // Stops and joins the notifier's thread, so nothing of the old schedule appears after this.
  _notifier.reset();
  if (!std::exchange(_state.scheduled, {}).empty()) Save();
}

std::optional<std::string> StandInNotificationCentre::TakeOpeningIntentData() {
  std::optional<std::string> intentData = std::exchange(_state.openingIntentData, std::nullopt);
  // Removes it from the file too, so that the next run does not receive it again.
  if (intentData) Save();
  return intentData;
}

void StandInNotificationCentre::Open(std::string intentData) {
  _state.openingIntentData = std::move(intentData);
  Save();
}

void StandInNotificationCentre::Load() {
  try {
    // `_state` is assigned only after the whole text has parsed, so a broken file leaves it empty.
    // The next `Save` then replaces that file.
    if (const auto text = Files::Read(_file)) _state = FromJsonText<State>(*text);
  } catch (const std::runtime_error& error) {
    Log::Warning(fmt::format("Starting without the notifications of {}: {}", _file.string(), error.what()));
  }
}

void StandInNotificationCentre::Save() {
  try {
    Files::WriteAtomically(_file, ToJsonText(_state), DataFolder::Instance().StagingPath());
    // Arms the report again: failing twice, succeeding and failing once more logs two errors.
    _isSaveFailing = false;
  } catch (const IoError& error) {
    if (!std::exchange(_isSaveFailing, true)) Log::Error(error.what());  // reported when it begins to fail
  }
}

void StandInNotificationCentre::Flush() {
  // Without new sends, a notifier that is already running carries on.
  if (!std::exchange(_hasUnsavedSends, false)) return;
  Save();

  const Runtime& runtime = Runtime::Current();
  if (grantsPermission && GetPlatform().IsRealDevice() && !runtime.IsQuitting()) {
    // `emplace` ends the previous notifier before it starts the new one, so the two never show the
    // same schedule side by side. The copy keeps only the `Notification` part and drops
    // `channelId`.
    _notifier.emplace("notify-send", runtime.Config().productName,
                      std::vector<Notification>(_state.scheduled.begin(), _state.scheduled.end()));
  }
}

}  // namespace Sdk
