#pragma once

#include "engine/data/json_fields.h"
#include "framework/prelude.h"

namespace Vantoly {

/// The designers' figures for the offers: when they come and what they give. In seconds, unless the name says
/// otherwise.
struct OfferTuning {
  float autoHidePopupDelay = 15;
  float x2PopupmMaxHours = 6;
  float x2PopupHoursPerRewarded = 2;
  float x2BusesPopupInitialDelay = 45;
  float x2BusesPopupDelay = 125;
  float x2BusesPopupDuration = 120;
  float bigBusPopupInitialDelay = 30;
  float bigBusPopupDelay = 30;
  float bigBusPopupSizeMultiplier = 4;
  float bigBusPopupMaxSize = 200;
  float gatesPopupInitialDelay = 30;
  float gatesPopupDelay = 30;
  float gatesPopupDuration = 30;
  float welcomeBackMinMinutes = 10;
  float welcomeBackMaxMinutes = 120;
  float welcomeBackOfflineMultiplier = 0.5f;
  float VIPPopupDelay = 30;
  /// The VIP pays this many minutes of the buses' income. The maximum itself is never drawn.
  float VIPPopupMinMultiplier = 15;
  float VIPPopupMaxMultiplier = 25;

  JSON_FIELDS(autoHidePopupDelay, x2PopupmMaxHours, x2PopupHoursPerRewarded, x2BusesPopupInitialDelay,
              x2BusesPopupDelay, x2BusesPopupDuration, bigBusPopupInitialDelay, bigBusPopupDelay,
              bigBusPopupSizeMultiplier, bigBusPopupMaxSize, gatesPopupInitialDelay, gatesPopupDelay,
              gatesPopupDuration, welcomeBackMinMinutes, welcomeBackMaxMinutes, welcomeBackOfflineMultiplier,
              VIPPopupDelay, VIPPopupMinMultiplier, VIPPopupMaxMultiplier)
  /// Refuses an offer that would never leave, or an ad that would earn nothing.
  void Validate() const;
};

}  // namespace Vantoly
