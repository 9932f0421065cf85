#pragma once

#include "game/hud/park_ui.h"

// One builder for each offer. Each adds its popups and its piece of the HUD, and binds them to its manager.

namespace Vantoly {

class BigBusPopupManager;
class DailyRewardManager;
class GatesPopupManager;
class VIPPopupManager;
class WelcomeBackManager;
class x2MoneyPopupManager;
class x2PopupManager;

void BuildDoubleMoneyOffer(const ParkUi& ui, x2MoneyPopupManager& popup);
void BuildQuickBusesOffer(const ParkUi& ui, x2PopupManager& popup);
void BuildOpenGatesOffer(const ParkUi& ui, GatesPopupManager& popup);
void BuildBigBusOffer(const ParkUi& ui, BigBusPopupManager& popup);
void BuildVipOffer(const ParkUi& ui, VIPPopupManager& popup);

void BuildWelcomeBack(const ParkUi& ui, WelcomeBackManager& popup);
void BuildDailyReward(const ParkUi& ui, DailyRewardManager& popup);

}  // namespace Vantoly
