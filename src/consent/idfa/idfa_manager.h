#pragma once

#include <string>
#include <string_view>

#include "consent/idfa/user_consent.h"
#include "framework/services/service.h"

namespace Tarnic::Analytics {
class AnalyticsObject;
}
namespace Tarnic::DataCacheLocalNS {
class DataCacheLocal;
}

namespace Tarnic::IDFA {

class AbstractIdfaBridge;

/// Knows the device's advertising identifier and the player's ad-tracking answer, keeps the last good one of each and
/// reports them to analytics. Main thread only.
class IdfaManager final : public Service, public IServiceWithDependencies, public IServiceTimeoutOverride {
 public:
  IdfaManager();

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override {}
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;
  [[nodiscard]] int InitTimeoutDelay() const override { return -1; }

  /// The device's identifier; when it gives no real one, the one stored earlier, if there is one.
  [[nodiscard]] std::string GetIdfa();
  /// The device's answer; when it gives none, the one stored earlier, else `NotDetermined`.
  [[nodiscard]] USER_CONSENT GetUserConsent();
  /// Whether ad tracking is limited right now: every answer but `Authorized` says so.
  [[nodiscard]] bool IsUserLat() const;
  [[nodiscard]] bool IsDefaultIdfa(std::string_view id) const;

  void SetEventContext(Analytics::AnalyticsObject& item);

 private:
  Ref<AbstractIdfaBridge> _bridge;
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCache;
};

}  // namespace Tarnic::IDFA
