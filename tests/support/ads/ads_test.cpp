/*
 * Sets up the ads service for tests and reads its behaviour back from visible screens and recorded
 * analytics events.
 */
#include "support/ads/ads_test.h"

#include <fmt/format.h>

#include "ads/screens/ad_screens.h"

namespace Testing {

using namespace Engine;

AdsTest::AdsTest() {
  AddServices<Tarnic::Ads::AdsService>();
  SetAdsSettings({});
}

void AdsTest::PrepareRuntime() {
  ConsentTest::PrepareRuntime();
  Tarnic::Ads::RegisterAdTemplates();
}

// With `"x": 1` the text ends in `true, "x": 1}`; empty members add no comma, which keeps the JSON
// valid.
void AdsTest::SetAdsSettings(std::string_view members) const {
  OverrideSettings(
      "TarnicServices/Ads/AdsService",
      fmt::format(R"({{"hasBanner": true, "hasInterstitials": true{}{}}})", members.empty() ? "" : ", ", members));
}

bool AdsTest::IsAnyAdScreenUp() {
  return IsShown("AdLoadingScreen") || IsShown("AdWaitingScreen") || IsShown("CloseAd");
}

std::vector<std::string> AdsTest::DisplayFunnel(std::string_view adType) {
  std::vector<std::string> steps;
  // A copy, since `operator[]` inserts a missing parameter. The extra 1 below drops the separator:
  // `shown_rewarded` gives `shown`.
  for (AnalyticsRecorder::Event event : Recorded().events) {
    if (event.parameters["ad_event_action"] == "display" && event.name.ends_with(adType)) {
      steps.push_back(event.name.substr(0, event.name.size() - adType.size() - 1));
    }
  }
  return steps;
}

bool AdsTest::IsAnalyticsLocked() {
  // Compares counts, so probes from earlier calls do not matter.
  const size_t before = Recorded().Named("probe").size();
  GoToBackground();
  Hub().SendEvent("probe");
  ComeBack();
  RunFrames(3);
  return Recorded().Named("probe").size() == before;
}

}  // namespace Testing
