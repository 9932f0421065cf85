/*
 * Checks how consent answers are merged, announced, written to disk and read back. Answers go in
 * through FromDictionary, and Relaunch shows what survives in the cache file. Purposes count as
 * granted with the values 1 and 2, and as refused with 0 or when they have no entry.
 */
#include "consent/consent_storage.h"

#include "support/analytics/analytics_test.h"

namespace Tarnic::GDPR {
namespace {

using Keys = ConsentStorage::ConsentKeys;

class ConsentStorageTest : public Testing::AnalyticsTest {
 protected:
  ConsentStorageTest() { StartServices<ConsentStorage>(); }
  static ConsentStorage& Consents() { return Get<ConsentStorage>(); }
};

TEST_F(ConsentStorageTest, LaysNewAnswersOverOldOnesAndKeepsThemAcrossARestart) {
  int changes = 0;
  Consents().OnUserConsentChanged.Add(&Hub(), [&] { ++changes; });
  Consents().FromDictionary({{"debug_maintain", 2}, {"in_app_monetisation", 1}});
  Consents().FromDictionary({{"third_party_analytics", 1}, {"in_app_monetisation", 0}});
  Consents().SetTcfV2Consent("TC");
  // Each dictionary is announced once; storing the TCF string announces nothing.
  EXPECT_EQ(changes, 2);

  Relaunch();
  // The second answer replaced the value 1 by 0 without moving the key, and the new purpose went
  // to the end.
  EXPECT_EQ(Consents().GetJson(),
            R"({"keys":["debug_maintain","in_app_monetisation","third_party_analytics"],"values":[2,0,1]})");
  EXPECT_TRUE(Consents().GetConsent(Keys::DebugMaintain));
  EXPECT_TRUE(Consents().GetConsent(Keys::ThirdPartyAnalytics));
  EXPECT_FALSE(Consents().GetConsent(Keys::InAppMonetisation));
  EXPECT_FALSE(Consents().GetConsent(Keys::UserAcquisition));
  // A value outside the enum throws, unlike a known purpose with no answer, which just reads as
  // false.
  EXPECT_THROW((void)Consents().GetConsent(static_cast<Keys>(8)), std::invalid_argument);
  EXPECT_EQ(Consents().TcfV2Consent(), "TC");
}

TEST_F(ConsentStorageTest, ARefusalIsOnDiskAtOnceAndReachesEveryListenerThoughOneThrows) {
  bool isHeard = false;
  Consents().OnUserConsentChanged.Add(&Hub(), [] { throw std::runtime_error("broken bridge"); });
  Consents().OnUserConsentChanged.Add(&Hub(), [&] { isHeard = true; });
  Consents().FromDictionary({{"in_app_monetisation", 0}});

  EXPECT_TRUE(isHeard);
  EXPECT_EQ(log.TakeErrors().size(), 1U);
  // The file is compared without running a frame or relaunching, so the write has to happen within
  // FromDictionary.
  EXPECT_EQ(DataCacheLocalNS::DataCacheLocal::GetStringFromFileStatic("consent_key_cache"), Consents().GetJson());
}

TEST_F(ConsentStorageTest, ADamagedFileIsNoConsentUntilThePlayerIsAskedAgain) {
  Consents().SetFirstDisplay();
  // The JSON breaks off in the middle of a key. The service must still start, with one logged
  // error, and ask for the popup again.
  Store().SetStringInFile("consent_key_cache", R"({"keys":["in_app_monetisation"],"val)");
  Relaunch();

  EXPECT_EQ(StatusOf<ConsentStorage>(), ServiceStatus::SUCCESS);
  EXPECT_FALSE(Consents().GetConsent(Keys::InAppMonetisation));
  EXPECT_TRUE(Consents().NeedsStartPopup());
  EXPECT_EQ(log.TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace Tarnic::GDPR
