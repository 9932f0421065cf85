/*
 * Drives an attribution manager through a native object whose replies the tests play themselves,
 * then checks the value the manager holds and the events it records. StartAffected starts the
 * service and answers its first request with true, which leaves the value at 1. ValueAfterEarning
 * then sends ad revenue, plays a reply and reads the value back, so a refused request shows up as
 * an unchanged value. Settings for the formula are put in place before the start.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <numeric>

#include "engine/scene/scene_object.h"
#include "reporting/attribution/attribution_manager.h"
#include "support/tracking/tracking_test.h"

namespace Tarnic::Attribution {

/// The manager as an iOS build would have it.
class AffectedAttributionManager final : public AttributionManager {
 public:
  // Public so that the fixture can play the platform's reply on the very object that
  // GetNativeAttribution hands to the base class.
  iOSAttribution& native = SceneObject::Create("Attribution").Add<iOSAttribution>();

 private:
  INativeAttribution& GetNativeAttribution() override { return native; }
};

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;
using testing::SizeIs;

class ConversionValue : public Testing::TrackingTest {
 protected:
  static auto& Manager() { return Get<AffectedAttributionManager>(); }

  void StartAffected() {
    StartServices<AffectedAttributionManager>();
    Answer("true|");
  }
  void Answer(std::string_view text) {
    Manager().native.SetConversionValue_Callback(text);
    RunFrames();
  }
  int ValueAfterEarning(double revenue, std::string_view answer = "True") {
    Hub().SendAdEvent({.revenue = revenue});
    Answer(answer);
    return Manager().GetConversionValue();
  }
  void ChooseLtvBins(int count) {
    std::vector<int> bins(count);
    std::iota(bins.begin(), bins.end(), 1);
    // Doubled braces are fmt's escape for literal ones; the single pair takes the vector, which
    // fmt prints as [1, 2, 3], a valid JSON array.
    SetRemoteDocument(fmt::format(
        R"({{"conversion_value": {{"method_chosen": "ltv_bins", "ltv_bins_parameters": {{"version": 4, "bins": {}}}}}}})",
        bins));
  }
};

TEST_F(ConversionValue, IsNeverSetOnAPlatformThatHasNone) {
  StartServices<AttributionManager>();
  Hub().SendAdEvent({.revenue = 1});
  Await(Get<AttributionManager>().SetConversionValue(5, CoarseConversionValue::High));
  Hub().SendEvent("probe");
  EXPECT_EQ(Recorded().Last("probe").parameters["conversion_value"], "-1");
  EXPECT_THAT(Recorded().Named("conversion_value_update"), IsEmpty());
}

TEST_F(ConversionValue, GrowsWithTheRevenueOfRunsThatStartOnTheFirstDay) {
  StartAffected();
  EXPECT_EQ(Manager().GetConversionValue(), 1);
  EXPECT_EQ(ValueAfterEarning(0.1), 7);
  EXPECT_THAT(Recorded().Last("conversion_value_update").parameters,
              IsSupersetOf({Pair("conversion_value", "7"), Pair("formula", "ad_iap_bins"), Pair("version", "-1"),
                            Pair("coarse", "Medium")}));
  EXPECT_EQ(Recorded().userProperties["conversion_value"], "7");

  Relaunch();
  EXPECT_EQ(ValueAfterEarning(0.1), 9);
  // One second more than a day of 86,400 seconds, so the value has expired and even revenue of 5
  // leaves it at 9.
  PlayFor(86'401);
  EXPECT_TRUE(Manager().HasExpired());
  Relaunch();
  EXPECT_EQ(ValueAfterEarning(5), 9);
}

TEST_F(ConversionValue, LtvBinsNeverLowerItAndItStopsAt63) {
  ChooseLtvBins(61);
  StartAffected();
  EXPECT_EQ(ValueAfterEarning(0.5), 2);
  EXPECT_EQ(ValueAfterEarning(60), 62);
  EXPECT_EQ(Recorded().Last("conversion_value_update").parameters["coarse"], "High");
  EXPECT_EQ(ValueAfterEarning(1), 62);

  // 70 is held as 63. Six replies have been played by the end, the start's included, but just four
  // updates are recorded.
  for (int i = 0; i < 2; ++i) {
    Manager().SetConversionValue(70, CoarseConversionValue::High).Forget();
    Answer("true");
  }
  EXPECT_EQ(Manager().GetConversionValue(), 63);
  EXPECT_THAT(Recorded().Named("conversion_value_update"), SizeIs(4));
}

TEST_F(ConversionValue, ARefusalIsReportedAndAPendingRequestIsShared) {
  StartAffected();
  EXPECT_EQ(ValueAfterEarning(0.1, "false|too|late"), 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Conversion value error: too|late"));
  EXPECT_EQ(Recorded().Last("conversion_value_update_failed").parameters["coarse_conversion_value"], "2");

  // This event gets no reply of its own: the one reply after the next event settles the pending
  // request, and the value becomes 7.
  Hub().SendAdEvent({.revenue = 0});
  EXPECT_EQ(ValueAfterEarning(5), 7);
}

TEST_F(ConversionValue, ParametersThatNoFormulaTakesFailTheStart) {
  // One short of the 61 bins the formula needs.
  ChooseLtvBins(60);
  StartServices<AffectedAttributionManager>();
  EXPECT_EQ(ResponseOf<AffectedAttributionManager>().Details(), "iap_bins must hold 3 numbers, not 0.");
  EXPECT_THAT(log.TakeErrors(), Contains("bins must hold 61 numbers, not 60."));
}

}  // namespace
}  // namespace Tarnic::Attribution
