/*
 * Holds the user properties in one list, mirrored in the local cache, and publishes that whole
 * list as a single message. A change is stored first, then marks the list dirty and starts the
 * flusher. The dirty flag links the parts: it starts out true, a flush clears it and a failed
 * flush sets it again, so that the next focus change or trigger tries once more.
 */
#include "reporting/tarnalytics/user_properties_controller.h"

#include <algorithm>

#include "analytics/records/string_harmonization.h"
#include "engine/core/runtime.h"
#include "framework/tasks/tasks_extensions.h"
#include "reporting/tarnalytics/models/keys.h"
#include "reporting/tarnalytics/pub_sub/pub_sub_settings.h"

namespace Tarnic::Tarnalytics {

using Analytics::AnalyticsAttribute;
using Analytics::ParameterList;
using ExpBackOff::AsyncResult;
using namespace Analytics::ParametersListExtensions;

namespace {

constexpr int kRetryDelayMs = 5000;
constexpr int kAttemptLimitMs = 4000;

// The result is taken to mean that the list changed; SetUserProperty stores and publishes nothing
// without it.
bool Replace(ParameterList& properties, std::string_view key, const Value& value) {
  return AddParameter(properties, key, value, Analytics::MODE::KEEP_NEW, /*ignoreCollisions=*/true);
}

void AddIfMissing(ParameterList& properties, const char* key, std::string value) {
  if (!ContainsParameter(properties, key)) properties.emplace_back(key, std::move(value));
}

}  // namespace

std::string TarnalyticsUserPropertiesController::PublishUserPropertiesUrl() {
  return PubSubSettings::Instance()->PublishUrl("user_property");
}

TarnalyticsUserPropertiesController::TarnalyticsUserPropertiesController(DataCacheLocalNS::DataCacheLocal& dataCache,
                                                                         PubSubClient& pubSubClient)
    : TarnalyticsController(pubSubClient),
      _dataCache(dataCache),
      _userPropsFlusher([this](const std::string&, int) { return FlushUserProperties(); }, kRetryDelayMs, kRetryDelayMs,
                        1, kAttemptLimitMs, kLogEmitter) {
  // Must come before the first Store, which writes the very key whose absence tells the migration
  // that it is still to be done.
  MigrateOlderStore();
  if (const auto stored = _dataCache->GetObject<ParameterList>(USER_PROPERTIES_CACHE_KEY)) _userProps = *stored;
  RepairKeyCasing();
  Store();

  AddIfMissing(_userProps, Models::Keys::INSTALL_DATE, Models::DeviceDateText());
  AddIfMissing(_userProps, Models::Keys::INSTALL_VERSION, Runtime::Current().Config().version);
  Runtime::Current().focusChanged.Add(this, &TarnalyticsUserPropertiesController::OnAppFocusChanged);
}

void TarnalyticsUserPropertiesController::SetUserProperty(const Analytics::UserProperties& properties) {
  bool hasChanged = false;
  for (const AnalyticsAttribute& property : properties.Parameters()) {
    // Empty values are skipped, so a property can be replaced through here but not cleared.
    if (property.Key().empty() || property.Value().value_or("").empty()) continue;
    // The operator |= calls Replace for every property; a short-circuiting || would stop replacing
    // after the first change.
    hasChanged |= Replace(_userProps, property.Key(), property.Value());
  }
  if (!hasChanged) return;

  Store();
  _isDirty = true;
  TriggerFlusher();
}

void TarnalyticsUserPropertiesController::TriggerFlusher() {
  if (_isDirty) TasksExtensions::HandleBackgroundException(_userPropsFlusher.Start());
}

std::string TarnalyticsUserPropertiesController::GenerateUserPropMessage() const {
  // Building the message removes attributes from the record it is given, so a separate record is
  // used and the kept list stays whole.
  Models::AnalyticsUserProperties record(_userProps);
  return BodyOf({GenerateMessageAttributesFromList(record)});
}

void TarnalyticsUserPropertiesController::Dispose() {
  // Unsubscribing comes first, so that a focus change cannot start the flusher again after it was
  // cancelled.
  Runtime::Current().focusChanged.RemoveAll(this);
  _userPropsFlusher.CancelTasks();
  CancelTasks();
}

void TarnalyticsUserPropertiesController::MigrateOlderStore() {
  // Once the new key exists it wins, and the older store is neither read nor deleted.
  if (_dataCache->HasDataKey(USER_PROPERTIES_CACHE_KEY) || !_dataCache->HasDataKey(OLD_USER_PROPERTIES_CACHE_KEY))
    return;

  if (const auto older = _dataCache->GetDictionary<std::string, std::string>(OLD_USER_PROPERTIES_CACHE_KEY)) {
    for (const auto& [key, value] : *older) Replace(_userProps, key, value);
    Store();
    _dataCache->Save();  // the copy reaches the disk before the original leaves it
  }
  // Also reached when the older data could not be read as a dictionary, so the migration is not
  // tried again at each start.
  _dataCache->DeleteKey(OLD_USER_PROPERTIES_CACHE_KEY);
}

void TarnalyticsUserPropertiesController::RepairKeyCasing() {
  // A reversed copy, because the loop changes the list itself. Where several spellings lead to one
  // key, the earliest entry is written last and wins: userLevel=1 followed by UserLevel=2 ends as
  // user_level=1.
  const ParameterList lastFirst(_userProps.rbegin(), _userProps.rend());
  for (const AnalyticsAttribute& property : lastFirst) {
    const std::string key = Analytics::StringHarmonization::ToLowerSnakeCase(property.Key());
    if (key == property.Key()) continue;
    std::erase(_userProps, property);
    Replace(_userProps, key, property.Value());
  }
}

Task<AsyncResult> TarnalyticsUserPropertiesController::FlushUserProperties() {
  // Cleared before the send and not after it, so that a change made during the wait sets it again
  // and a success does not hide that change.
  _isDirty = false;
  const auto response = co_await _pubSubClient->PushMessage(GenerateUserPropMessage(), PublishUserPropertiesUrl());
  if (response == PUB_SUB_RESPONSE::SUCCESS) co_return AsyncResult::SUCCEEDED;

  _isDirty = true;
  // Only a fatal local failure is reported as definite. Either way the flag is set again, so a
  // later trigger can start anew.
  co_return response == PUB_SUB_RESPONSE::LOCAL_FATAL_FAILURE ? AsyncResult::FAILED_DEFINITE
                                                              : AsyncResult::FAILED_RETRYABLE;
}

}  // namespace Tarnic::Tarnalytics
