#pragma once

#include <string>
#include <vector>

#include "support/backend/test_backend.h"
#include "support/e2e/game_test.h"
#include "support/game/park_reader.h"

namespace Testing {

/// The whole game against the local back end, on a save that is past the tutorial and has had today's reward.
class OffersTest : public GameTest, public ParkReader {
 protected:
  static constexpr double kHour = 3600;
  static constexpr double kDay = 24 * kHour;

  OffersTest();

  /// Launches with the default tuning, whose offers come within a minute, and plays on to the free park.
  void Start();
  enum class Absence { InBackground, Closed };
  /// Leaves for that long, and returns until the park has greeted the player.
  void StayAway(Absence absence, double seconds);
  /// Makes the daily reward count as collected on the day that many seconds from now.
  void SkipDailyReward(double secondsFromNow = 0);

  enum class Ad { Watched, Failed };
  /// Taps the button and sees its ad through, until the game runs again.
  void WatchAd(const std::string& button, Ad outcome = Ad::Watched);
  /// Waits for the small offer of that name, opens it and watches its ad.
  void TakeOffer(const std::string& name, Ad outcome = Ad::Watched);

  [[nodiscard]] static bool CanTap(const std::string& name);
  /// Keeps the visitors from paying, so that all money that comes is a reward.
  static void StopThePark() { Game().SetInGame(false); }

  /// The values of one parameter in the events of that name since `Start`.
  [[nodiscard]] std::vector<std::string> Reported(const std::string& event, const std::string& parameter) const;
  /// For a run that `Start` did not begin.
  void RecordEvents();

  TestBackend backend{*this};

 private:
  struct Report {
    std::string event;
    std::string parameter;
    std::string value;
  };

  std::vector<Report> _reports;
};

}  // namespace Testing
