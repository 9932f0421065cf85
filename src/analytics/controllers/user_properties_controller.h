#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/analytics_service.h"
#include "storage/data_cache_local.h"

namespace Tarnic::Analytics::Controllers {

/// The stored set of user properties, pushed whole whenever it changes.
class UserPropertiesController final : public Owner {
 public:
  UserPropertiesController(AnalyticsService& analytics, DataCacheLocalNS::DataCacheLocal& dataCache,
                           std::string_view key);

  Task<> Send(std::string_view key, const Value& value);
  /// Every call made while a push waits for the hub shares that push.
  Task<> TriggerUserPropertyOnceWhenReady();

 private:
  Task<> PushWhenReady();

  AnalyticsService& _analytics;
  DataCacheLocalNS::DataCacheLocal& _dataCache;
  std::string _dataCacheKey;
  std::shared_ptr<UserProperties> _userProperties;
  std::optional<Task<>> _waitingPush;
};

}  // namespace Tarnic::Analytics::Controllers
