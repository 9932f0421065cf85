#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "analytics/analytics_service.h"
#include "framework/tasks/tasks_extensions.h"
#include "storage/data_cache_local.h"

namespace Tarnic::Analytics::Controllers {

/// The items of one kind that have been sent and not yet handed on. They are kept in the local store meanwhile.
template <class T>
class AEventsController : public Owner {
 public:
  using Item = std::shared_ptr<T>;

  AEventsController(AnalyticsService& analytics, DataCacheLocalNS::DataCacheLocal& dataCache, std::string_view key)
      : _analytics(analytics), _dataCache(dataCache), _dataCacheKey(key) {}

  /// Sends again whatever an earlier run left in the store.
  void SendStored() {
    if (const auto stored = _dataCache.GetObject<std::vector<Item>>(_dataCacheKey)) _analyticItems = *stored;
    std::erase(_analyticItems, nullptr);
    for (const Item& item : std::vector(_analyticItems)) TasksExtensions::HandleBackgroundException(HandOn(item));
  }

  Task<> Send(Item item) {
    if (std::ranges::find(_analyticItems, item) == _analyticItems.end()) _analyticItems.push_back(item);
    Store();
    return HandOn(std::move(item));
  }

 protected:
  AnalyticsService& _analytics;

 private:
  virtual void TriggerEvent(const T& item) = 0;

  Task<> HandOn(Item item) {
    co_await _analytics.WaitToBeReadyToProcess();
    if (!item->HasBeenNormalized()) _analytics.NormalizeEvent(*item);
    TriggerEvent(*item);
    std::erase(_analyticItems, item);
    Store();
  }

  void Store() { _dataCache.SetObject(_dataCacheKey, _analyticItems); }

  DataCacheLocalNS::DataCacheLocal& _dataCache;
  std::string _dataCacheKey;
  std::vector<Item> _analyticItems;
};

/// A queue that hands its items to one of the hub's triggers.
template <class T, void (AnalyticsService::*kTrigger)(const T&) const>
class EventsController final : public AEventsController<T> {
 public:
  using AEventsController<T>::AEventsController;

 private:
  void TriggerEvent(const T& item) override { (this->_analytics.*kTrigger)(item); }
};

using UserEventsController = EventsController<UserEvent, &AnalyticsService::TriggerUserEvent>;
using AdRevenueEventsController = EventsController<AdRevenueEvent, &AnalyticsService::TriggerAdRevenueEvent>;
using ConversionEventsController = EventsController<ConversionEvent, &AnalyticsService::TriggerConversionEvent>;

}  // namespace Tarnic::Analytics::Controllers
