/*
 * Turns moments in the game into named events with a parameter map. Every function goes through
 * Send, which looks the analytics service up anew on each call. Nothing is queued, so an event
 * raised before the service exists is not sent later. An event carries the value 1 unless its
 * function passes another.
 */
#include "game/analytics/analytics_manager.h"

#include "analytics/analytics_service.h"
#include "framework/services/services_manager.h"

namespace Vantoly::AnalyticsManager {
namespace {

void Send(const std::string& eventName, const ValueMap& parameters, int value = 1) {
  if (const auto analytics = Tarnic::TryGetService<Tarnic::Analytics::AnalyticsService>()) {
    analytics->SendEvent(eventName, static_cast<float>(value), parameters);
  }
}

}  // namespace

void TutoStepFinished(int step) { Send("tuto step done", {{"step", step}}); }

void ActivateBoost(const std::string& boostName) { Send("ACTIVATE_BOOST", {{"name", boostName}}); }

// UpgradeFeature("bus", 3) sends name "bus" and level 3 as parameters, with the event value left
// at 1.
void UpgradeFeature(const std::string& id, int level) { Send("FEATURE_UPGRADE", {{"name", id}, {"level", level}}); }

void UnlockFeature(const std::string& id) { Send("FEATURE_UNLOCK", {{"name", id}}); }

void IsEarnedMoneyWithWelcomeBackEnough(bool isEnough) { Send("WELCOME_BACK_IS_ENOUGH", {{"isEnough", isEnough}}); }

void WatchRewarded(const std::string& location) { Send("WATCH_REWARDED", {{"location", location}}); }

void FailedRewarded(const std::string& location, const std::string& error) {
  Send("FAILED_REWARDED", {{"location", location}, {"error", error}});
}

void Ascend(int ascend) { Send("ascend", {{"ascend", ascend}}); }

void EarnedDailyReward(int nbDays) { Send("daily reward earned", {{"nbDays", nbDays}}); }

void ComeBackFromNotif(int dayIndex, int textId) {
  Send("user clicked daily notification", {{"dayIndex", dayIndex}, {"textId", textId}});
}

// The source travels as the event's value and the parameters stay empty: source 2 is sent as 2.0.
void ClockChosen(int source) { Send("clockChosen", {}, source); }

void ClockFail(int source) { Send("clockFail", {}, source); }

}  // namespace Vantoly::AnalyticsManager
