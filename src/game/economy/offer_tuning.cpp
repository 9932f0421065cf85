/*
 * Checks the offer figures against fixed limits and against each other, reporting a broken rule
 * under the field's own name so that the entry can be found in the data.
 */
#include "game/economy/offer_tuning.h"

#include <fmt/format.h>

namespace Vantoly {

void OfferTuning::Validate() const {
  constexpr float kLargest = 1e6;
  const struct {
    const char* name;
    float value;
  } wholeNumbers[] = {
      {"x2BusesPopupDelay", x2BusesPopupDelay},         {"x2BusesPopupDuration", x2BusesPopupDuration},
      {"bigBusPopupDelay", bigBusPopupDelay},           {"bigBusPopupSizeMultiplier", bigBusPopupSizeMultiplier},
      {"bigBusPopupMaxSize", bigBusPopupMaxSize},       {"gatesPopupDelay", gatesPopupDelay},
      {"gatesPopupDuration", gatesPopupDuration},       {"VIPPopupDelay", VIPPopupDelay},
      {"VIPPopupMinMultiplier", VIPPopupMinMultiplier}, {"VIPPopupMaxMultiplier", VIPPopupMaxMultiplier}};
  for (const auto& [name, value] : wholeNumbers) {
    // Written as a condition that must hold, so a NaN, which fails every comparison, is refused
    // along with 0.5 or 2000000.
    RequireField(value >= 1 && value <= kLargest, name, fmt::format("must be from 1 to {}", kLargest));
  }
  // Equal bounds pass.
  RequireField(VIPPopupMaxMultiplier >= VIPPopupMinMultiplier, "VIPPopupMaxMultiplier",
               "must not be below the minimum");
  RequireField(x2PopupHoursPerRewarded > 0, "x2PopupHoursPerRewarded", "must be positive");
  // With the defaults one ad gives 2 hours and the cap is 6, so three ads fill it.
  RequireField(x2PopupmMaxHours >= x2PopupHoursPerRewarded, "x2PopupmMaxHours", "must hold at least one ad's hours");
  RequireField(welcomeBackOfflineMultiplier >= 0, "welcomeBackOfflineMultiplier", "must not be negative");
}

}  // namespace Vantoly
