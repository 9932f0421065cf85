/*
 * Drives the whole game through its offers and ads by tapping named targets, and gathers the
 * analytics events on the way. The constructor seeds the save before anything launches, `Start`
 * launches and begins recording, and a test then goes away, comes back or takes offers. Recorded
 * parameters pile up in `_reports`, also across a relaunch, and `Reported` picks from them.
 */
#include "support/e2e/offers_test.h"

#include "analytics/analytics_service.h"
#include "engine/core/time.h"
#include "engine/data/text.h"
#include "engine/io/preferences.h"
#include "framework/services/services_manager.h"
#include "game/economy/currency_controller.h"
#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/economy/online_clock.h"
#include "game/offers/come_back/daily_reward_manager.h"
#include "game/tutorial/onboarding_manager.h"
#include "playtest/targets.h"

namespace Testing {

using namespace Vantoly;

OffersTest::OffersTest() {
  platform.forcedFrameSeconds = 1.0 / 20;
  Preferences::Instance().SetInt(OnboardingManager::kStepKey, 15);
  SaveLevel("lane-0", 0);
  SkipDailyReward();
}

void OffersTest::Start() {
  // Only the `OfferTuning` part of the object is assigned, so the other values it holds stay as
  // they are.
  static_cast<OfferTuning&>(IdleFeaturesLevelsPricesScriptable::Instance()) = {};
  Launch();
  Play("start");
  RecordEvents();
}

void OffersTest::StayAway(Absence absence, double seconds) {
  if (absence == Absence::InBackground) {
    player.StayAway(seconds);
  } else {
    Relaunch(seconds);
    player.WaitFor("Park");
    RecordEvents();
  }
  // Any status but `Fetching` ends the wait, so a clock that failed to get the time also lets the
  // test go on.
  ASSERT_TRUE(RunUntil([] { return OnlineClock::Instance()->status != OnlineClockStatus::Fetching; }));
  RunSeconds(0.5);
}

void OffersTest::SkipDailyReward(double secondsFromNow) {
  const double time = OnlineClock::GetCurrentTimeStamp() + secondsFromNow;
  // The cast drops the fraction: a time of 200000 s is 2.31 days and is stored as day 2, and one
  // `kDay` later as day 3.
  Preferences::Instance().SetInt(DailyRewardManager::LastConnectedDayKey, static_cast<int>(time / kDay));
}

void OffersTest::WatchAd(const std::string& button, Ad outcome) {
  player.WaitAndTap(button);
  player.WaitFor("CloseAd");
  if (outcome == Ad::Failed) player.WaitAndTap("AdSucceeds");
  RunSeconds(3.2);
  player.Tap("CloseAd");
  // A time scale back at 1 is the sign that the game runs again after the ad.
  ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }));
  RunFrames(2);
}

// With the name "Gift" this taps `OpenGift` and then `WatchGift`. The tap is tried inside the wait
// itself, so each try looks for the card where it is at that moment.
void OffersTest::TakeOffer(const std::string& name, Ad outcome) {
  // The cards move up and down their column as others come and go.
  ASSERT_TRUE(RunUntil([&] { return player.TryTap("Open" + name); }, 200)) << name;
  WatchAd("Watch" + name, outcome);
}

bool OffersTest::CanTap(const std::string& name) { return Playtest::FindTarget(name).has_value(); }

void OffersTest::RecordEvents() {
  using namespace Tarnic::Analytics;
  AnalyticsService& hub = *Tarnic::ServicesManager::Instance().GetService<AnalyticsService>(true);
  hub.OnEvent.Add(&hub, [this](const UserEvent& event) {
    for (const AnalyticsAttribute& parameter : event.Parameters()) {
      // An event with three parameters leaves three reports, and one without parameters leaves
      // none. A parameter without a value is kept as an empty string.
      _reports.push_back({event.Key(), parameter.Key(), parameter.Value().value_or("")});
    }
  });
}

// Names match whatever their case. Values come in the order they were sent, with repeats, and the
// list is empty if nothing matches.
std::vector<std::string> OffersTest::Reported(const std::string& event, const std::string& parameter) const {
  std::vector<std::string> values;
  for (const Report& report : _reports) {
    if (Text::EqualsIgnoreCase(report.event, event) && Text::EqualsIgnoreCase(report.parameter, parameter)) {
      values.push_back(report.value);
    }
  }
  return values;
}

}  // namespace Testing
