#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/ordered_map.h"
#include "framework/services/service.h"

namespace Tarnic::DataCacheLocalNS {
class DataCacheLocal;
}

namespace Tarnic::GDPR {

/// A purpose key or a consent platform's service template id, to the number of a `ConsentStorage::Consent`.
using ConsentMap = OrderedMap<std::string, int>;

namespace Consent {

/// The one place where the player's privacy answers live. Bridges to outside SDKs read it when they start and on every
/// `OnUserConsentChanged`, and keep no copy. Main thread only.
class ConsentStorage final : public Service, public IServiceWithDependencies {
 public:
  enum class ConsentKeys {
    DebugMaintain,
    FirstPartyAnalytics,
    ThirdPartyAnalytics,
    InAppMonetisation,
    UserAcquisition,
    RevenueAttribution,
    InstallAttribution,
    ProductFunctionality,
  };
  enum class Consent { Declined, Accepted, Mandatory };
  enum class ConsentModeType {
    Boolean,  ///< the keys are the purposes of `ConsentKeys`, answered in our own form
    TcfV2,    ///< the keys are service template ids, answered in the consent platform's form
  };

  /// The purpose's key in the map; nothing for a number that is no member.
  [[nodiscard]] static std::optional<std::string_view> ConvertConsentKeys(ConsentKeys key);
  /// What is stored for an answer: a mandatory purpose is mandatory whatever the player said.
  [[nodiscard]] static int ValueOf(bool isMandatory, bool isAccepted);

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override {}
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  /// True for an accepted or mandatory key; false for one that was declined or never answered.
  [[nodiscard]] bool GetConsent(std::string_view key) const;
  /// Throws `std::invalid_argument` for a number that is no member.
  [[nodiscard]] bool GetConsent(ConsentKeys key) const;
  [[nodiscard]] const ConsentMap& GetConsentMap() const { return _consentMap; }
  /// {"keys":[...],"values":[...]}, in the map's order.
  [[nodiscard]] std::string GetJson() const;
  /// Lays these answers over the earlier ones, stores them all and raises `OnUserConsentChanged`.
  void FromDictionary(const ConsentMap& answers);

  /// Not stored: `Boolean` until the consent manager has started.
  [[nodiscard]] ConsentModeType ConsentMode() const { return _consentMode; }
  void SetConsentMode(ConsentModeType mode) { _consentMode = mode; }

  [[nodiscard]] const std::optional<std::string>& TcfV2Consent() const { return _tcfv2Consent; }
  void SetTcfV2Consent(std::string consent);

  /// Whether the first-launch form has been answered.
  [[nodiscard]] bool GetFirstDisplay() const;
  void SetFirstDisplay();
  [[nodiscard]] bool NeedsStartPopup() const { return !GetFirstDisplay(); }

  Signal<> OnUserConsentChanged;

 private:
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCache;
  ConsentMap _consentMap;
  std::optional<std::string> _tcfv2Consent;
  ConsentModeType _consentMode = ConsentModeType::Boolean;
};

}  // namespace Consent

using Consent::ConsentStorage;

}  // namespace Tarnic::GDPR
