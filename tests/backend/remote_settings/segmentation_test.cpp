/*
 * Checks how a player is given a configuration: filters decide whether a Segment qualifies,
 * baselines compete by priority, and A/B tests divide up a roll. Filter() and LiveTest() supply a
 * base that suits kPlayer, and the cases then vary it through JSON to see the outcome turn. The
 * roll is passed in and its result kept in an AbGroupPickHistory, so those cases are exact, while
 * the draw among weighted groups is random and is judged by frequency.
 */
#include "backend/remote_settings/segmentation/segmentation_file.h"
#include "support/engine/engine_test.h"

namespace Tarnic::RemoteSettings {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Segmentation = Testing::EngineTest;

// Environment and platform stay at their defaults, which the lists in Filter() match.
const Segment kPlayer{.appVersion = "1.2.0", .countryCode = "FR"};
const DateTime kNow(2025, 6, 1, 12, 0, 0, DateTimeKind::Utc);

/// Takes every production player on Android, but for the `changes`.
SegmentFilter Filter(std::string_view changes = "{}") {
  SegmentFilter filter{.environments = {"prod"}, .platforms = {"android"}};
  // A list in the JSON replaces the one set above instead of adding to it, so {"platforms":
  // ["ios"]} shuts Android out.
  ReadJson(Json::Parse(changes), filter);
  return filter;
}

// With a single group the draw has one outcome, so the result hangs on the roll and the rate
// alone.
AbTest LiveTest(std::string id, int rate) {
  return {.abTestId = std::move(id),
          .segmentFilter = Filter(),
          .affectedPopulationRate = rate,
          .groups = {{.groupId = "only", .weight = 1}},
          .status = "live"};
}

std::vector<std::string> Entries(const AbGroupPickHistory& history) {
  std::vector<std::string> entries;
  // A test that was rolled but missed is kept with an empty group and shows as "b/".
  for (const AbGroupPick& pick : history.abGroupPicks) entries.push_back(pick.abTestId + "/" + pick.abGroupId);
  return entries;
}

TEST(SegmentFilter, MatchesByEnvironmentPlatformVersionAndCountry) {
  // Versions compare part by part as numbers, so 1.10 is above 1.2, and a missing part ranks below
  // a zero: 1.2 < 1.2.0 < 1.2.0.0. Environment names are case-sensitive. Countries are excluded
  // unless the whitelist flag is set, and an empty whitelist admits nobody.
  const std::pair<const char*, bool> cases[] = {
      {"{}", true},
      {R"({"environments": ["dev", "Prod"]})", false},
      {R"({"platforms": ["ios"]})", false},
      {R"({"minVersion": "1.2.0", "maxVersion": "1.2.0"})", true},
      {R"({"minVersion": "1.2", "maxVersion": "1.10"})", true},
      {R"({"minVersion": "1.2.0.0"})", false},
      {R"({"maxVersion": "1.2"})", false},
      {R"({"countries": ["FR"]})", false},
      {R"({"countries": ["DE"]})", true},
      {R"({"countries": ["FR"], "isCountriesWhitelist": true})", true},
      {R"({"isCountriesWhitelist": true})", false},
  };
  for (const auto& [changes, matches] : cases) EXPECT_EQ(Filter(changes).Matches(kPlayer), matches) << changes;
  // A version needs at least two parts; a lone "1" raises an exception instead of counting as a
  // mismatch.
  EXPECT_THROW((void)Filter(R"({"minVersion": "1"})").Matches(kPlayer), std::invalid_argument);
}

TEST(Baseline, IsNamedAfterWhomItServes) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"environments": ["prod", "dev"], "platforms": ["ios", "android"]})", "All"},
      {R"({"environments": ["test"]})", "tag"},
      {R"({"platforms": ["ios"], "minVersion": "1.0", "maxVersion": "2.0"})", "iOS | Prod | From 1.0 to 2.0"},
      {R"({"environments": ["dev"], "minVersion": "1.0"})", "Android | Dev | After 1.0"},
      {R"({"maxVersion": "2.0", "countries": ["FR", "DE"]})", "Android | Prod | Before 2.0 | WW \\ FR & DE"},
      {R"({"countries": ["A", "B", "C", "D"], "isCountriesWhitelist": true})", "Android | Prod | 4 Countries"},
  };
  for (const auto& [changes, name] : cases) {
    EXPECT_EQ((Baseline{.segmentFilter = Filter(changes), .baselineTag = "tag"}).Name(), name);
  }
}

TEST_F(Segmentation, PicksTheLastOfTheHighestMatchingBaselinesUnlessOneIsForced) {
  // "nobody" has the highest priority but an empty filter, which matches no one, so the choice
  // falls to the two baselines of priority 2.
  const SegmentationFile file{.baselines = {{
                                  {.baselineId = "first", .segmentFilter = Filter(), .priority = 2},
                                  {.baselineId = "nobody", .priority = 9},
                                  {.baselineId = "tie", .segmentFilter = Filter(), .priority = 2},
                                  {.baselineId = "low", .segmentFilter = Filter(), .priority = 1},
                              }}};
  Issues issues;
  EXPECT_EQ(file.PickBaseline(kPlayer, issues)->baselineId, "tie");
  // Forcing skips the filter, so even "nobody" can be picked.
  ForcedPick::ForceBaseline("nobody");
  EXPECT_EQ(file.PickBaseline(kPlayer, issues)->baselineId, "nobody");
  // An unknown id falls back to the normal choice and reports two issues, the attempt and the
  // miss.
  ForcedPick::ForceBaseline("gone");
  EXPECT_EQ(file.PickBaseline(kPlayer, issues)->baselineId, "tie");
  EXPECT_THAT(issues, ElementsAre("FORCING_BASELINE", "FORCING_BASELINE", "FORCED_BASELINE_NOT_FOUND"));
}

TEST_F(Segmentation, ReportsAbsentListsButNotEmptyOnes) {
  Issues issues;
  const auto empty = FromJsonText<SegmentationFile>(R"({"baselines": [], "abTests": []})");
  EXPECT_FALSE(empty.PickBaseline(kPlayer, issues));
  EXPECT_FALSE(empty.TryGetAbGroup("test", "group", true));
  EXPECT_THAT(log.TakeErrors(), IsEmpty());

  // A missing list means that the file was never set up, which is an error; an empty one is a
  // valid way to offer nothing.
  const auto absent = FromJsonText<SegmentationFile>("{}");
  EXPECT_FALSE(absent.PickBaseline(kPlayer, issues));
  EXPECT_FALSE(absent.TryGetAbGroup("test", "group", true));
  EXPECT_THAT(issues, ElementsAre("BASELINE_NOT_FOUND_NULL_BASELINES"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no baseline setup"), HasSubstr("no Ab Tests")));
}

TEST_F(Segmentation, TestsShareOutTheRollAndAreRolledOnlyOnce) {
  const SegmentationFile file{.abTests = {{LiveTest("a", 30), LiveTest("b", 50)}}};
  // The shares lie end to end: "a" owns rolls 0 to 29, "b" 30 to 79, and from 80 on the player is
  // in neither.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {29, {"a/only", "b/"}}, {30, {"a/", "b/only"}}, {79, {"a/", "b/only"}}, {80, {"a/", "b/"}}};

  for (const auto& [roll, entries] : cases) {
    AbGroupPickHistory history;
    const auto pick = file.RollAbGroup(roll, kNow, history, kPlayer);
    EXPECT_EQ(pick, history.GetPickedAbGroup()) << roll;
    // A roll of 0 would land in "a", but the history already holds entries for both tests, so
    // nothing is rolled again.
    EXPECT_FALSE(file.RollAbGroup(0, kNow, history, kPlayer)) << roll;
    EXPECT_EQ(Entries(history), entries) << roll;
  }
}

TEST_F(Segmentation, ATestThatIsNotOpenTakesNoShareAndLeavesNoEntry) {
  for (const char* closed : {R"({"status": "draft"})", R"({"onlyNewUsers": true})",
                             R"({"launchDate": "2025-06-01T12:00:01Z"})", R"({"segmentFilter": {"platforms": []}})"}) {
    // "closed" would swallow the roll of 9 if it took its share of 100; "open" owns 0 to 9 only
    // when it takes none.
    SegmentationFile file{.abTests = {{LiveTest("closed", 100), LiveTest("open", 10)}}};
    ReadJson(Json::Parse(closed), file.abTests->front());
    // An unreadable launch date does not keep a test closed.
    file.abTests->back().launchDate = "whenever";

    AbGroupPickHistory history;
    EXPECT_TRUE(file.RollAbGroup(9, kNow, history, kPlayer)) << closed;
    EXPECT_THAT(Entries(history), ElementsAre("open/only")) << closed;
  }
}

TEST_F(Segmentation, DrawsGroupsByWeight) {
  const AbTest test{
      .groups = {{.groupId = "none"}, {.groupId = "one", .weight = 1}, {.groupId = "three", .weight = 3}}};
  std::map<std::string, int> draws;
  // The weights add up to 4, so "one" expects 4000 / 4 = 1000 draws. The standard deviation is
  // about 27, which makes the tolerance of 150 more than five deviations wide.
  for (int i = 0; i < 4000; ++i) ++draws[test.DrawGroup()->groupId];

  EXPECT_EQ(draws["none"], 0);
  EXPECT_NEAR(draws["one"], 1000, 150);
  EXPECT_FALSE((AbTest{.groups = {{.groupId = "none"}}}).DrawGroup());
}

TEST_F(Segmentation, APlayerIsNewForTheWholeOfTheFirstRunOnly) {
  EXPECT_TRUE(Segment::GetCurrent(nullptr).IsNewUser);
  EXPECT_TRUE(Segment::GetCurrent(nullptr).IsNewUser);
  Restart();
  EXPECT_FALSE(Segment::GetCurrent(nullptr).IsNewUser);
}

}  // namespace
}  // namespace Tarnic::RemoteSettings
