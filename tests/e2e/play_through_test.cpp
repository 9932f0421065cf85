#include "engine/core/time.h"
#include "price_table/pacing.h"
#include "sdk/rating_dialog.h"
#include "support/e2e/game_test.h"

namespace Vantoly {
namespace {

class PlayThrough : public Testing::GameTest {
 protected:
  PlayThrough() { platform.forcedFrameSeconds = 1.0 / 30; }
};

TEST_F(PlayThrough, ANewcomerReachesTheFirstAscendAtThePlannedPaceAndFindsTheParkAsItWasLeft) {
  acceptsConsent = false;  // the newcomer does
  Launch();
  Play("start");
  const double start = Time::Real();
  Json before = State();
  EXPECT_FALSE(before["inTutorial"].AsBool());

  while (State()["ascend"].AsInt() == 0 && Time::Real() < start + 3600) {
    before = State();
    Play("autoplay 61");
  }
  const double planned = PriceTable::PlayOnPaper(IdleFeaturesLevelsPricesScriptable::Instance()).parks[0].Minutes();
  EXPECT_NEAR((Time::Real() - start) / 60, planned, planned / 5);
  EXPECT_GE(before["levels"]["Animal5"].AsInt(), 0);
  const auto& ratingRequests = Slot<Sdk::StandInRatingDialog>().requests;
  ASSERT_EQ(ratingRequests.size(), 1U);
  EXPECT_EQ(ratingRequests[0].texts.title, "Do you like Vantoly?");

  Play("autoplay 61");
  const Json left = State();
  Relaunch();
  Play("until Park");
  for (const char* field : {"ascend", "levels", "money", "ticket"}) EXPECT_EQ(State()[field], left[field]) << field;
}

TEST_F(PlayThrough, TakingEveryOfferIsTwoToThreeTimesAsQuick) {
  Launch();
  Play("start");
  const double planned = PriceTable::PlayOnPaper(IdleFeaturesLevelsPricesScriptable::Instance()).parks[0].Minutes();
  const int thirdSeconds = static_cast<int>(planned * 60 / 3);

  Play("autoplay " + std::to_string(thirdSeconds) + " ads");
  EXPECT_EQ(State()["ascend"].AsInt(), 0);
  Play("autoplay " + std::to_string(thirdSeconds / 2) + " ads");
  EXPECT_EQ(State()["ascend"].AsInt(), 1);
}

}  // namespace
}  // namespace Vantoly
