#include "analytics/controllers/user_properties_controller.h"

#include "analytics/records/string_harmonization.h"

namespace Tarnic::Analytics::Controllers {
namespace {

constexpr std::string_view kKey = AnalyticsService::PENDING_USER_PROPERTIES_CACHE_KEY;

}  // namespace

UserPropertiesController::UserPropertiesController(AnalyticsService& analytics,
                                                   DataCacheLocalNS::DataCacheLocal& dataCache)
    : _analytics(analytics), _dataCache(dataCache), _userProperties(dataCache.GetObject<UserProperties>(kKey)) {
  if (!_userProperties) _userProperties = std::make_shared<UserProperties>();
}

Task<> UserPropertiesController::Send(std::string_view key, const Value& value) {
  const bool hasChanged = ParametersListExtensions::AddParameter(
      _userProperties->Parameters(), StringHarmonization::ToLowerSnakeCase(key), value, MODE::KEEP_NEW, true);
  if (!hasChanged) return CompletedTask();

  _dataCache.SetObject(kKey, _userProperties);
  return TriggerUserPropertyOnceWhenReady();
}

Task<> UserPropertiesController::TriggerUserPropertyOnceWhenReady() {
  if (_waitingPush) return *_waitingPush;
  Task<> push = PushWhenReady();
  if (!push.IsDone()) _waitingPush = push;
  return push;
}

Task<> UserPropertiesController::PushWhenReady() {
  co_await _analytics.WaitToBeReadyToProcess();
  _waitingPush.reset();
  // A copy, because a handler may set a property while another still reads the set.
  _analytics.OnUserProperty.RaiseGuarded(UserProperties(*_userProperties));
}

}  // namespace Tarnic::Analytics::Controllers
