/*
 * Checks the enclosures of a park: what each one shows, what a purchase takes and changes, which
 * purchases are refused, and how a new animal or a new tier is celebrated. A test that needs
 * progress writes it to the save before the park is opened. Purchases go through the controller,
 * and their effect is read back from the scene objects, the money and the ticket price.
 */
#include <fmt/format.h>

#include <set>

#include "game/enclosures/enclos_behaviour.h"
#include "game/enclosures/enclos_controller.h"
#include "support/game/park_test.h"

namespace Vantoly {
namespace {

using testing::ElementsAre;

class EnclosuresTest : public Testing::ParkTest {
 protected:
  static EnclosController& Enclos() { return Game().EnclosController(); }

  // Replaces the balance with exactly the next price, so the purchase cannot fail for lack of
  // money, though order and level can still refuse it.
  static void Buy(int index) {
    SetMoney(Feature("animals", index).GetNextLevelPrice());
    Enclos().UpgradeEnclos(index);
  }

  /// The names of what the enclosure shows.
  static std::vector<std::string> LookOf(int index) {
    std::vector<std::string> shown;
    for (const SceneObject* child : Named(fmt::format("Enclosure{}", index)).Children()) {
      if (child->IsActiveSelf()) shown.push_back(child->Name());
    }
    return shown;
  }

  // An ASSERT that fails here returns from this helper alone; the calling test carries on after
  // it.
  void SitThroughCelebration() {
    ASSERT_TRUE(RunUntil([] { return Named("CelebrationView").IsActiveSelf(); }));
    EXPECT_FALSE(Named("CameraRig").IsActiveSelf());
    ASSERT_TRUE(RunUntil([] { return !Ui().IsInUI(); }));
    EXPECT_TRUE(Named("CameraRig").IsActiveSelf());
  }
};

TEST_F(EnclosuresTest, ShowTheirTierThenThePadlockThenTheUndiscovered) {
  SaveAnimals(2, 25);
  // Written after SaveAnimals so that it overrides the 25 given there: level 25 shows Tier2, level
  // 9 still Tier0.
  SaveLevel("Animal1", 9);
  OpenPark();

  EXPECT_THAT(LookOf(0), ElementsAre("Tier2"));
  EXPECT_THAT(LookOf(1), ElementsAre("Tier0"));
  // Enclosure 2 is the next one for sale and shows the padlock alone; those after it also show
  // that they are undiscovered.
  EXPECT_THAT(LookOf(2), ElementsAre("plot_locked"));
  EXPECT_THAT(LookOf(3), ElementsAre("plot_locked", "plot_undiscovered"));
}

TEST_F(EnclosuresTest, APurchaseIsPaidAndRaisesTheTicket) {
  OpenPark();
  // The 7 left over proves that exactly the price was taken.
  SetMoney(Feature("animals", 1).GetNextLevelPrice() + 7);
  const Money before = Ticket();
  Enclos().UpgradeEnclos(1);

  EXPECT_EQ(CurrentMoney(), 7);
  EXPECT_EQ(Ticket(), before + Feature("animals", 1).GetCurrentLevelData<Money>("ticketPriceIncrease"));
  EXPECT_THAT(LookOf(1), ElementsAre("Tier0"));
  EXPECT_THAT(LookOf(2), ElementsAre("plot_locked"));
}

TEST_F(EnclosuresTest, RefuseWhatIsTooDearOutOfOrderMaxedOrOfALaterPark) {
  const Money fortune = Money::Pow(10, 60);
  // In turn: one short of the price, skipping animal 1, an index with no animal, a level already
  // at the top, and animal 6, which the first park does not sell even after animals 0 to 5 are
  // bought.
  const struct {
    int bought, level, index;
    bool isRich;
  } cases[] = {{1, 0, 0, false}, {1, 0, 2, true}, {1, 0, 99, true}, {1, kTopLevel, 0, true}, {6, 0, 6, true}};

  for (const auto& c : cases) {
    SaveAnimals(c.bought, c.level);
    ReopenPark();
    // The price is looked up in the poor case alone, so index 99 is never passed to Feature here.
    SetMoney(c.isRich ? fortune : Feature("animals", c.index).GetNextLevelPrice() - 1);
    const Money money = CurrentMoney(), ticket = Ticket();
    Enclos().UpgradeEnclos(c.index);
    EXPECT_EQ(CurrentMoney(), money) << c.index;
    EXPECT_EQ(Ticket(), ticket) << c.index;
  }
}

TEST_F(EnclosuresTest, OnlyAnimalsNewToThisParkComeInABoxAndTheLastInARareOne) {
  SaveAscend(1);
  SaveAnimals(5);
  OpenPark();
  // Animal 5 already belongs to the first park, so it arrives without a celebration.
  Buy(5);
  EXPECT_FALSE(Ui().IsInUI());

  for (int index = 6; index <= 9; ++index) {
    Buy(index);
    EXPECT_EQ(Named("gift_box").IsActiveSelf(), index != 9);
    EXPECT_EQ(Named("gift_box_rare").IsActiveSelf(), index == 9);
    SitThroughCelebration();
  }
}

TEST_F(EnclosuresTest, TheLatestRecordTierIsCelebratedWhicheverEnclosureIsSelected) {
  SaveAnimals(3, 9);
  OpenPark();
  Buy(0);
  // Animal 0 has just gone from level 9 to 10, but its new tier stays hidden until it is
  // celebrated. Buying the next record reveals it at once and leaves enclosure 1 as the one
  // waiting.
  EXPECT_THAT(LookOf(0), ElementsAre("Tier0"));
  Buy(1);
  EXPECT_THAT(LookOf(0), ElementsAre("Tier1"));
  EXPECT_THAT(LookOf(1), ElementsAre("Tier0"));

  // Selecting a third enclosure shows that the celebration follows the record and not the
  // selection.
  Enclos().SetCurrentEnclos(2);
  Enclos().CloseUIEnclos();
  EXPECT_EQ(Named("CelebrationView").Position(), Named("Enclosure1").Position());
  EXPECT_FALSE(Named("gift_box").IsActiveSelf());
  SitThroughCelebration();
  EXPECT_THAT(LookOf(1), ElementsAre("Tier1"));
  EXPECT_THAT(LookOf(2), ElementsAre("Tier0"));

  // As after an ascend: the same tier again is no record.
  SaveLevel("Animal1", 9);
  ReopenPark();
  Buy(1);
  Enclos().CloseUIEnclos();
  EXPECT_THAT(LookOf(1), ElementsAre("Tier1"));
  EXPECT_FALSE(Ui().IsInUI());
}

TEST_F(EnclosuresTest, KnowTheThresholdsAroundALevel) {
  // Fixed thresholds keep the table below independent of the price file. Level 10 is already tier
  // 1, between 10 and 25; at the last threshold both bounds are 50, and past it both are -1.
  IdleFeaturesLevelsPricesScriptable::Instance().palliers = {10, 25, 50};
  OpenPark();
  const struct {
    int level, tier, lower, upper;
  } cases[] = {{-1, 0, 0, 10}, {9, 0, 0, 10}, {10, 1, 10, 25}, {49, 2, 25, 50}, {50, 3, 50, 50}, {51, 3, -1, -1}};

  for (const auto& c : cases) {
    EXPECT_EQ(Enclos().GetIndexPallier(c.level), c.tier) << c.level;
    EXPECT_EQ(Enclos().GetMinPallier(c.level), c.lower) << c.level;
    EXPECT_EQ(Enclos().GetLevelPallier(c.level), c.upper) << c.level;
  }
  // No enclosure has been selected, so going back lands on the park's last, 5, and going on lands
  // on 0.
  EXPECT_EQ(Enclos().GetPreviousEnclos(), 5);
  EXPECT_EQ(Enclos().GetNextEnclos(), 0);
}

TEST_F(EnclosuresTest, VisitorsAreDrawnToTheOlderAndTheNewerHalf) {
  SaveAnimals(5);
  OpenPark();
  std::set<std::string> first, second;
  // The sets drop repeats and sort the names. Five animals split into two older and three newer
  // ones, and a hundred draws give each of them ample chance to turn up.
  for (int i = 0; i < 100; ++i) {
    first.insert(Enclos().GetFirstEnclosCrowdDestination().Object().Name());
    second.insert(Enclos().GetSecondEnclosCrowdDestination().Object().Name());
  }
  EXPECT_THAT(first, ElementsAre("Enclosure0", "Enclosure1"));
  EXPECT_THAT(second, ElementsAre("Enclosure2", "Enclosure3", "Enclosure4"));
}

}  // namespace
}  // namespace Vantoly
