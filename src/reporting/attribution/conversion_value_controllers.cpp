/*
 * Turns a running sum of ad revenue into proposed conversion values. Each revenue event adds to
 * the sum, stores it and has the chosen formula map it through its bins to a value and a coarse
 * grade, which go to the manager as a background task. The router chooses the formula by the
 * method name in the settings record, and uses built-in bins when no method is named.
 */
#include "reporting/attribution/conversion_value_controllers.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "framework/logging/tarn_log.h"
#include "framework/tasks/tasks_extensions.h"
#include "reporting/attribution/attribution_manager.h"

namespace Tarnic::Attribution {
namespace {

using enum CoarseConversionValue;

void RequireCount(const std::vector<double>& bounds, std::size_t count, std::string_view name) {
  if (bounds.size() == count) return;
  throw std::invalid_argument(fmt::format("{} must hold {} numbers, not {}.", name, count, bounds.size()));
}

}  // namespace

// Members are initialized in the order of their declaration, so _dataCache must stay declared
// before _adLtv, which is read through it. The sum goes on from the cached one, so revenue from
// earlier runs counts too.
AbstractConversionValueController::AbstractConversionValueController(const Collaborators& collaborators)
    : _manager(collaborators.manager),
      _dataCache(collaborators.dataCache),
      _adLtv(_dataCache->GetFloat(AD_LTV_CACHE_KEY)) {
  collaborators.analytics.OnAdRevenue.Add(this, &AbstractConversionValueController::OnAdRevenue);
}

void AbstractConversionValueController::SetNewConversionValue(int value, CoarseConversionValue coarse) {
  TasksExtensions::HandleBackgroundException(_manager.SetConversionValue(value, coarse));
}

int AbstractConversionValueController::BinIndex(const std::vector<double>& bounds) const {
  // The scan stops at the first larger bound, so the bounds must ascend for the index to mean a
  // bin. The comparison is strict: a sum equal to a bound belongs to the bin above it.
  const auto above = std::ranges::find_if(bounds, [this](double bound) { return AdLtv() < bound; });
  return static_cast<int>(above - bounds.begin());
}

void AbstractConversionValueController::OnAdRevenue(const Analytics::AdRevenueEvent& item) {
  _adLtv += static_cast<float>(item.Revenue());
  // The sum is stored before the formula runs, so the revenue is kept whatever becomes of the
  // proposal.
  _dataCache->SetFloat(AD_LTV_CACHE_KEY, _adLtv);
  ProcessConversionValue();
}

AdIapBinsController::AdIapBinsController(const Collaborators& collaborators, const ConversionValueConfig& config)
    : AbstractConversionValueController(collaborators),
      _parameters(config.ad_iap_bins_parameters.value_or(AdIapBinsConfig())) {
  // Absent parameters have become an empty record by now, so this check refuses them with
  // "iap_bins must hold 3 numbers, not 0."
  RequireCount(_parameters.iap_bins, 3, "iap_bins");
  RequireCount(_parameters.ad_bins, 14, "ad_bins");
}

void AdIapBinsController::ProcessConversionValue() {
  // With the default bounds a sum of 0.25 is first exceeded by 0.29 at index 9, which gives 10; a
  // sum of 1 passes all 14 bounds and gives 15.
  if (AdLtv() > 0) return SetNewConversionValue(BinIndex(_parameters.ad_bins) + 1, Medium);
  SetNewConversionValue(0, Low);
}

LtvBinsController::LtvBinsController(const Collaborators& collaborators, const ConversionValueConfig& config)
    : AbstractConversionValueController(collaborators),
      _parameters(config.ltv_bins_parameters.value_or(LtvBinsConfig())) {
  RequireCount(_parameters.bins, 61, "bins");
}

void LtvBinsController::ProcessConversionValue() {
  constexpr int kLowestValue = 2;
  constexpr double kHighGradeRevenue = 1.1;
  const bool hasEarned = AdLtv() > 0;
  if (!hasEarned) return SetNewConversionValue(kLowestValue, Low);

  // A sum beyond the last bound proposes the lowest value, which leaves the accepted one as it is.
  const int bin = BinIndex(_parameters.bins);
  // Index 0 gives 2 and index 60 gives 62, while index 61 means that no bound was above the sum.
  // The grade depends on the sum alone, not on the bin.
  SetNewConversionValue(kLowestValue + (bin < std::ssize(_parameters.bins) ? bin : 0),
                        AdLtv() > kHighGradeRevenue ? High : Medium);
}

namespace ConversionValueControllerRouter {

// No method is set, which GetController takes as a request for these bins. Their lengths must
// match what the AdIapBinsController constructor demands, because GetController builds from them
// outside its try block.
ConversionValueConfig GetDefaultConfig() {
  return {.ad_iap_bins_parameters =
              AdIapBinsConfig{{.version = -1},
                              {0.0, 0.015, 0.02, 0.03, 0.05, 0.08, 0.11, 0.17, 0.22, 0.29, 0.38, 0.49, 0.63, 0.82},
                              {0, 3, 20}}};
}

ConversionValueConfig GetConfig(const RemoteSettings::RemoteSettingsService& remoteSettings) {
  return RemoteSettingsHandler::GetData(remoteSettings).conversion_value.value_or(GetDefaultConfig());
}

std::unique_ptr<AbstractConversionValueController> GetController(
    const AbstractConversionValueController::Collaborators& collaborators, const ConversionValueConfig& config) {
  const std::optional<std::string>& method = config.method_chosen;
  // A record without a method gets the built-in bins even if it carries parameters of its own.
  if (!method) return std::make_unique<AdIapBinsController>(collaborators, GetDefaultConfig());
  try {
    if (method == AdIapBinsController::kFormula) return std::make_unique<AdIapBinsController>(collaborators, config);
    if (method == LtvBinsController::kFormula) return std::make_unique<LtvBinsController>(collaborators, config);
    return nullptr;
  } catch (const std::invalid_argument& error) {
    TarnLog::Error(error.what());
    // The fallback reads the same record, not the default one, so it needs a complete
    // ad_iap_bins_parameters there.
    return std::make_unique<AdIapBinsController>(collaborators, config);
  }
}

}  // namespace ConversionValueControllerRouter
}  // namespace Tarnic::Attribution
