#pragma once

#include <string>

/// The game's own analytics events. Without a running analytics service they are dropped.
namespace Vantoly::AnalyticsManager {

void TutoStepFinished(int step);
void ActivateBoost(const std::string& boostName);
void UpgradeFeature(const std::string& id, int level);
void UnlockFeature(const std::string& id);
void IsEarnedMoneyWithWelcomeBackEnough(bool isEnough);
void WatchRewarded(const std::string& location);
void FailedRewarded(const std::string& location, const std::string& error);
void Ascend(int ascend);
/// `nbDays` is the streak day just rewarded, counted from 1.
void EarnedDailyReward(int nbDays);
void ComeBackFromNotif(int dayIndex, int textId);

/// The online clock's time source of that number, counted from 1, answered or failed.
void ClockChosen(int source);
void ClockFail(int source);

}  // namespace Vantoly::AnalyticsManager
