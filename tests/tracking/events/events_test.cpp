/*
 * Sends menu, popup and round events through their services and reads back what analytics
 * recorded. Times come from the play timer, so PlayFor moves them and StayAway does not. The best
 * cleared level of each mode outlives the round and is finally read from the store.
 */
#include "support/tracking/tracking_test.h"
#include "tracking/events/arcade_game_events_service.h"
#include "tracking/events/game_modes_history.h"
#include "tracking/events/navigation_events_service.h"

namespace Tarnic::Analytics {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pair;

class TrackedEvents : public Testing::TrackingTest {
 protected:
  void SetUp() override {
    StartServices<NavigationEventsService, ArcadeGameEventsService>();
    // Drops what the start itself recorded, so a test can compare the full list of names.
    Recorded().events.clear();
  }

  static NavigationEventsService& Navigation() { return Get<NavigationEventsService>(); }
  static ArcadeGameEventsService& Arcade() { return Get<ArcadeGameEventsService>(); }
  static auto Last(std::string_view name) { return Recorded().Last(name).parameters; }
};

TEST_F(TrackedEvents, OpeningAMenuClosesTheOneBefore) {
  Navigation().OpenMenu("Shop", {{"from", "button"}});
  EXPECT_THAT(Last("open_menu"), IsSupersetOf({Pair("menu", "Shop"), Pair("from", "button")}));
  PlayFor(30);
  // Nobody closes Shop: opening Main sends its close_menu first, with the 30 seconds it was open.
  Navigation().OpenMenu("Main");

  EXPECT_THAT(Recorded().Names(), ElementsAre("open_menu", "close_menu", "open_menu"));
  EXPECT_EQ(Recorded().Last("close_menu").value, 30);
  EXPECT_THAT(Last("close_menu"), IsSupersetOf({Pair("item_id", "Shop"), Pair("time", "30")}));

  // Closing a menu does not clear it from later events. The probe still carries Main, and only the
  // reset removes it.
  Navigation().CloseMenu("Main");
  Hub().SendEvent("probe");
  EXPECT_EQ(Last("probe")["menu"], "Main");
  ResetAndStartAgain();
  Hub().SendEvent("probe");
  EXPECT_FALSE(Last("probe").contains("menu"));
}

TEST_F(TrackedEvents, APopupIsTimedOnceAndInPlayTime) {
  Navigation().ShowPopup("Rate", "park");
  PlayFor(15);
  // The 100 seconds away are not play time, so the popup closes with 15 and not 115.
  StayAway(100);
  Navigation().ClosePopup("Rate", "park");
  EXPECT_THAT(Last("close_popup"), IsSupersetOf({Pair("popup", "Rate"), Pair("location", "park"), Pair("time", "15")}));
  // The first close used up the start time, so a second one has nothing to measure and reports -1.
  Navigation().ClosePopup("Rate", "park");
  EXPECT_EQ(Last("close_popup")["time"], "-1");
}

TEST_F(TrackedEvents, ARoundReportsItsOutcomeAheadOfCustomParameters) {
  Arcade().StartGame("race", 4, {{"track", "ice"}});
  EXPECT_THAT(Last("start_game"), IsSupersetOf({Pair("mode", "race"), Pair("level", "4"), Pair("skin_name", "NONE"),
                                                Pair("last_cleared", "-1"), Pair("track", "ice")}));
  PlayFor(12);
  // The caller's own score of 1 loses to the 250 of the round.
  Arcade().EndGameSuccess(250, {{"score", 1}});
  EXPECT_THAT(Last("end_game"), IsSupersetOf({Pair("score", "250"), Pair("status", "COMPLETE"), Pair("time", "12"),
                                              Pair("completion", "100"), Pair("death_item", "NONE")}));
  // No round was started since the last end, yet an end_game is sent. A failure has no score and
  // reports -1.
  Arcade().EndGameFailed("wall", 40);
  EXPECT_THAT(Last("end_game"),
              IsSupersetOf({Pair("score", "-1"), Pair("status", "FAIL"), Pair("death_item", "wall")}));
}

TEST_F(TrackedEvents, OnlyAWinAboveTheBestLevelIsKept) {
  Arcade().EndGameSuccess(1);  // of no round
  const struct {
    const char* mode;
    int level;
    bool wins;
    // The best level before this round's own result counts: the win at race 6 still reports 5.
    const char* bestBefore;
  } rounds[] = {{"maze", 9, false, "-1"},
                {"race", 5, true, "-1"},
                {"race", 3, true, "5"},
                {"race", 8, false, "5"},
                {"race", 6, true, "5"}};
  for (const auto& round : rounds) {
    Arcade().StartGame(round.mode, round.level);
    round.wins ? Arcade().EndGameSuccess(1) : Arcade().EndGameFailed("wall", 0);
    EXPECT_EQ(Last("end_game")["last_cleared"], round.bestBefore) << round.mode << round.level;
  }

  Relaunch();
  // The lost rounds, maze 9 and race 8, leave no trace, and race 3 did not lower the 5 that race 6
  // then raised.
  EXPECT_EQ(Store().GetStringFromFile(GameModesHistory::kCacheKey),
            R"({"value":{"modes":[{"name":"race","lastCleared":6}]}})");
}

}  // namespace
}  // namespace Tarnic::Analytics
