#pragma once

#include <string>
#include <string_view>

#include "reporting/tarnalytics/tarnalytics_controller.h"
#include "storage/data_cache_local.h"

namespace Tarnic::Tarnalytics {

/// Keeps every user property ever set, and publishes the whole list at each start and after each change.
class TarnalyticsUserPropertiesController final : public TarnalyticsController {
 public:
  static constexpr std::string_view USER_PROPERTIES_CACHE_KEY = "Tarnalytics.UserProperties";
  static constexpr std::string_view OLD_USER_PROPERTIES_CACHE_KEY = "GoogleTarnalyticsUserProps";

  [[nodiscard]] static std::string PublishUserPropertiesUrl();

  TarnalyticsUserPropertiesController(DataCacheLocalNS::DataCacheLocal& dataCache, PubSubClient& pubSubClient);

  void SetUserProperty(const Analytics::UserProperties& properties);
  /// Starts publishing, until that succeeds, if there are unpublished changes.
  void TriggerFlusher();
  [[nodiscard]] std::string GenerateUserPropMessage() const;
  void Dispose() override;

 private:
  void MigrateOlderStore();
  void RepairKeyCasing();
  void Store() { _dataCache->SetObject(USER_PROPERTIES_CACHE_KEY, _userProps); }
  Task<ExpBackOff::AsyncResult> FlushUserProperties();
  void OnAppFocusChanged(bool /*hasFocus*/) { TriggerFlusher(); }

  Ref<DataCacheLocalNS::DataCacheLocal> _dataCache;
  ExpBackOff::ExponentialBackOffAsync _userPropsFlusher;
  Analytics::ParameterList _userProps;
  bool _isDirty = true;
};

}  // namespace Tarnic::Tarnalytics
