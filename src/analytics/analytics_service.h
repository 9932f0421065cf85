#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/focus_state.h"
#include "analytics/records/events.h"
#include "framework/pooling/collection_pools.h"
#include "framework/services/service.h"

namespace Tarnic::DataCacheLocalNS {
class DataCacheLocal;
}

namespace Tarnic::Analytics {

namespace AnalyticsCenterVersion {
inline constexpr std::string_view Version = "7.1.0-preview-conversion-events.1";
}

/// The hub through which everything reports analytics. It keeps each item in the local store until the program is ready
/// for it, adds the context that other services contribute, and raises it for the providers, which do the sending.
///
///     analytics->SendEvent("loading_complete", DEFAULT_VALUE, {{"item_id", name}, {"duration", seconds}});
class AnalyticsService final : public Service, public IServiceWithDependencies {
 public:
  static constexpr std::string_view PENDING_USER_EVENTS_CACHE_KEY = "AnalyticsCenter.PendingUserEvents";
  static constexpr std::string_view PENDING_AD_EVENTS_CACHE_KEY = "AnalyticsCenter.PendingAdEvents";
  static constexpr std::string_view PENDING_CONVERSION_EVENTS_CACHE_KEY = "AnalyticsCenter.PendingConversionEvents";
  static constexpr std::string_view PENDING_USER_PROPERTIES_CACHE_KEY = "AnalyticsCenter.UserProperties";

  using ContextSetter = std::function<void(AnalyticsObject&)>;
  using Lock = TaskCompletionSource<bool>;

  /// For callers that build parameters step by step; every call copies what it is given.
  [[nodiscard]] static Pooling::DictPool<std::string, Value>& ParamDictPool();
  [[nodiscard]] static Pooling::ListPool<AnalyticsAttribute>& ParamListPool();

  AnalyticsService();
  ~AnalyticsService() override;

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  // Any thread may send. On the main thread of a ready hub, the item is raised before the call returns.
  void SendEvent(std::string eventName, float value = DEFAULT_VALUE, const ValueMap& parameters = {});
  void SendAdEvent(AdRevenue ad, const ValueMap& parameters = {});
  void SendConversionEvent(std::string adjustEventToken, std::string eventName, const ValueMap& parameters = {});
  void SetUserProperty(std::string propertyName, Value propertyValue);

  /// Runs on every item as it is handed on, until `owner` goes or the hub is reset. It replaces, in place, an earlier
  /// setter of the same key.
  void AddEventContextSetter(std::string setterKey, const Owner* owner, ContextSetter contextSetter);

  /// A lock keeps back the items that were sent out of focus, even once the focus has returned.
  [[nodiscard]] Lock AddLock();
  void RemoveLock(const Lock& lock);

  /// Completes when an item may be handed on.
  Task<> WaitToBeReadyToProcess();
  void NormalizeEvent(AnalyticsObject& item) const;
  [[nodiscard]] DataCacheLocalNS::DataCacheLocal& DataCache();

  // The queues hand their items on with these.
  void TriggerUserEvent(const UserEvent& item) const { OnEvent.Raise(item); }
  void TriggerAdRevenueEvent(const AdRevenueEvent& item) const { OnAdRevenue.Raise(item); }
  void TriggerConversionEvent(const ConversionEvent& item) const { OnConversionEvent.Raise(item); }
  void TriggerUserProperty(const UserProperties& properties) const { OnUserProperty.RaiseGuarded(properties); }

  // An item whose handler throws stays pending, and is raised again at the next start.
  Signal<const UserEvent&> OnEvent;
  Signal<const AdRevenueEvent&> OnAdRevenue;
  Signal<const ConversionEvent&> OnConversionEvent;
  /// The whole set, after a change and once at every start.
  Signal<const UserProperties&> OnUserProperty;

 private:
  struct Queues;
  struct OwnedSetter {
    Ref<const Owner> owner;
    ContextSetter set;
  };

  /// Runs `send` on the main thread and logs its failure.
  void Dispatch(std::function<Task<>(Queues&)> send);
  void OnServicesStarted();
  void OnFocusChanged(bool focusIsOn);
  void OnSessionRestart(const std::string& reason);

  Ref<DataCacheLocalNS::DataCacheLocal> _dataCacheLocal;
  std::unique_ptr<Queues> _queues;
  OrderedMap<std::string, OwnedSetter> _eventContextSetters;
  std::vector<AnyTask> _locks;
  FOCUS_STATE _lastFocusState = FOCUS_STATE::UNKNOWN;
  std::optional<TaskCompletionSource<>> _waitForFocusTcs;
  std::optional<TaskCompletionSource<>> _waitForServicesManagerInit{std::in_place};
};

}  // namespace Tarnic::Analytics
