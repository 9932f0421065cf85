#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reporting/attribution/conversion_value_config.h"
#include "reporting/attribution/native_attribution.h"
#include "storage/data_cache_local.h"

namespace Tarnic::Attribution {

class AttributionManager;

/// A formula: it sums the player's ad revenue and proposes a conversion value after each ad, for as long as it exists.
class AbstractConversionValueController : public Owner {
 public:
  /// The sum's key, shared by the formulas so that a change of formula keeps it.
  static constexpr std::string_view AD_LTV_CACHE_KEY = "CV_ltvAd";

  struct Collaborators {
    AttributionManager& manager;
    Analytics::AnalyticsService& analytics;
    DataCacheLocalNS::DataCacheLocal& dataCache;
  };

  [[nodiscard]] virtual std::string Version() const = 0;
  [[nodiscard]] virtual std::string Formula() const = 0;
  virtual void InitConversionValue() = 0;
  virtual void ProcessConversionValue() = 0;

 protected:
  explicit AbstractConversionValueController(const Collaborators& collaborators);

  void SetNewConversionValue(int value, CoarseConversionValue coarse);
  [[nodiscard]] double AdLtv() const { return _adLtv; }
  /// The index of the first bound above the sum, or the number of bounds.
  [[nodiscard]] int BinIndex(const std::vector<double>& bounds) const;

 private:
  void OnAdRevenue(const Analytics::AdRevenueEvent& item);

  AttributionManager& _manager;
  Ref<DataCacheLocalNS::DataCacheLocal> _dataCache;
  float _adLtv;
};

/// Values 1 to 15, from 14 bounds.
class AdIapBinsController final : public AbstractConversionValueController {
 public:
  static constexpr std::string_view kFormula = "ad_iap_bins";

  /// Throws `std::invalid_argument` for parameters that are absent or of the wrong length.
  AdIapBinsController(const Collaborators& collaborators, const ConversionValueConfig& config);

  [[nodiscard]] std::string Version() const override { return std::to_string(_parameters.version); }
  [[nodiscard]] std::string Formula() const override { return std::string(kFormula); }
  void InitConversionValue() override { SetNewConversionValue(0, CoarseConversionValue::Low); }
  void ProcessConversionValue() override;

 private:
  AdIapBinsConfig _parameters;
};

/// Values 2 to 62, from 61 bounds.
class LtvBinsController final : public AbstractConversionValueController {
 public:
  static constexpr std::string_view kFormula = "ltv_bins";

  /// Throws `std::invalid_argument` for parameters that are absent or of the wrong length.
  LtvBinsController(const Collaborators& collaborators, const ConversionValueConfig& config);

  [[nodiscard]] std::string Version() const override { return std::to_string(_parameters.version); }
  [[nodiscard]] std::string Formula() const override { return std::string(kFormula); }
  void InitConversionValue() override { SetNewConversionValue(1, CoarseConversionValue::Low); }
  void ProcessConversionValue() override;

 private:
  LtvBinsConfig _parameters;
};

namespace ConversionValueControllerRouter {

[[nodiscard]] ConversionValueConfig GetDefaultConfig();
/// The remote record, or else the default one.
[[nodiscard]] ConversionValueConfig GetConfig(const RemoteSettings::RemoteSettingsService& remoteSettings);
/// Null for an unknown method. A formula that refuses its parameters is logged and gives way to "ad_iap_bins", whose
/// own refusal is thrown.
[[nodiscard]] std::unique_ptr<AbstractConversionValueController> GetController(
    const AbstractConversionValueController::Collaborators& collaborators, const ConversionValueConfig& config);

}  // namespace ConversionValueControllerRouter
}  // namespace Tarnic::Attribution
