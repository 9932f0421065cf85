/*
 * Keeps one stored set of user properties and pushes the whole set to the analytics service when a
 * value changes. Send writes the change to the local cache first and then asks for a push, so the
 * stored set does not wait for the service to be ready. Sends made during that wait share one
 * push, which reads the set only when it resumes and so carries their changes too.
 */
#include "analytics/controllers/user_properties_controller.h"

#include "analytics/records/string_harmonization.h"

namespace Tarnic::Analytics::Controllers {

UserPropertiesController::UserPropertiesController(AnalyticsService& analytics,
                                                   DataCacheLocalNS::DataCacheLocal& dataCache, std::string_view key)
    : _analytics(analytics),
      _dataCache(dataCache),
      _dataCacheKey(key),
      _userProperties(dataCache.GetObject<UserProperties>(key)) {
  if (!_userProperties) _userProperties = std::make_shared<UserProperties>();
}

Task<> UserPropertiesController::Send(std::string_view key, const Value& value) {
  const bool hasChanged = ParametersListExtensions::AddParameter(
      _userProperties->Parameters(), StringHarmonization::ToLowerSnakeCase(key), value, MODE::KEEP_NEW, true);
  if (!hasChanged) return CompletedTask();

  _dataCache.SetObject(_dataCacheKey, _userProperties);
  return TriggerUserPropertyOnceWhenReady();
}

Task<> UserPropertiesController::TriggerUserPropertyOnceWhenReady() {
  if (_waitingPush) return *_waitingPush;
  Task<> push = PushWhenReady();
  // A push that is already done has run its own reset, so storing it would make later calls return
  // a finished task and push nothing.
  if (!push.IsDone()) _waitingPush = push;
  return push;
}

Task<> UserPropertiesController::PushWhenReady() {
  co_await _analytics.WaitToBeReadyToProcess();
  // Cleared before the trigger, so that a property set by a handler starts a new push.
  _waitingPush.reset();
  // A copy, because a handler may set a property while another still reads the set.
  _analytics.TriggerUserProperty(UserProperties(*_userProperties));
}

}  // namespace Tarnic::Analytics::Controllers
