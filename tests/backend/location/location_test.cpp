/*
 * Tests how the player's IP address is fetched and then used to look up a location. At a first
 * start both come from the back end; later starts use the stored copies and refresh them in the
 * background. The tests change the served answers or break the routes between starts, then check
 * the values, their source and the analytics.
 */
#include "support/backend/backend_test.h"

namespace Tarnic::GeoLocation {
namespace {

using IpAddress::IpAddressService;
using IpAddress::IpAddressSource;
using Testing::Fault;

class LocationThreads : public Testing::BackendTest {
 protected:
  static IpAddressService& Ip() { return Get<IpAddressService>(); }
  static GeoLocationService& Geo() { return Get<GeoLocationService>(); }

  // Changes what the local site answers from now on. Values already stored by the game stay as
  // they are.
  void Serve(std::string_view what, const Json& value) {
    backend.Edit([&](LocalBackend::Site& site) { site.State("location").Set(what, value); });
  }
};

TEST_F(LocationThreads, TheFirstStartWaitsForTheLocationAndTheNextOneUsesTheStoredCopy) {
  StartServices();
  EXPECT_EQ(backend.Requests("json.gp").at(0).target, "/geolocation/json.gp?ip=203.0.113.7");
  EXPECT_EQ(Recorded().userProperties.at("country"), "France");
  EXPECT_EQ(Recorded().Named("fetched_location_data").size(), 2);

  // With both routes silent, only the stored copies can let the relaunch finish with these values.
  backend.SetFault("/ip", Fault::Silent);
  backend.SetFault("json.gp", Fault::Silent);
  Serve("place", Json::Object{{"geoplugin_countryCode", "JP"}});
  Relaunch();
  EXPECT_EQ(Ip().GetIpAddress(), "203.0.113.7");
  EXPECT_EQ(Ip().GetIpAddressSource(), IpAddressSource::CACHE);
  EXPECT_EQ(Recorded().Last("fetched_location_data").parameters.at("country_source"), "CACHE");

  backend.ClearFaults();
  ASSERT_TRUE(RunUntil([] { return Geo().GetGeoLocationDataSource() == GeoLocationDataSource::SYNCED; }));
  EXPECT_EQ(Recorded().Last("fetched_location_data").parameters.at("country_code"), "JP");
  // The refresh reports JP in its event, but the user property keeps the country that this run
  // started with.
  EXPECT_EQ(Recorded().userProperties.at("country_code"), "FR");
}

TEST_F(LocationThreads, OnlyAnAddressLiteralIsTaken) {
  StartServices();
  for (const char* reply : {"", "<html>", "1.2.3", "1.2.3.4&x=1", "1.2.3.256", "0x1.2.3.4"}) {
    Serve("ip", reply);
    EXPECT_EQ(Await(Ip().RefreshIpAddress()), "203.0.113.7") << reply;
  }
  // Surrounding white space is trimmed, and an IPv6 literal is accepted too.
  Serve("ip", " 2001:db8::1\r");
  EXPECT_EQ(Await(Ip().RefreshIpAddress()), "2001:db8::1");
}

TEST_F(LocationThreads, AfterFourFailuresItStartsWithoutALocationAndTriesAgainOnReturn) {
  backend.SetFault("json.gp", Fault::Garbage);
  StartServices();
  EXPECT_EQ(backend.Requests("json.gp").size(), 4);
  EXPECT_EQ(Recorded().userProperties.at("city"), "unknown");

  backend.ClearFaults();
  Serve("ip", "203.0.113.8");
  // Coming back to the game makes both services try again.
  StayAway(1);
  ASSERT_TRUE(
      RunUntil([] { return Geo().GetGeoLocationData().City() == "Lyon" && Ip().GetIpAddress() == "203.0.113.8"; }));
  StayAway(1);
  RunSeconds(1);
  // Four failed requests and one good one. The second return adds none, as the location is now
  // known.
  EXPECT_EQ(backend.Requests("json.gp").size(), 5);
}

TEST(GeoLocationData, ALocationWithoutACountryMustWinTheVote) {
  const GeoLocationData known{.geoplugin_city = "Lyon", .geoplugin_countryCode = "FR", .geoplugin_inEU = 1};
  const struct {
    const char* newer;
    bool replaces;
  } cases[] = {{R"({"geoplugin_countryCode":"JP"})", true},
               {R"({"geoplugin_city":"Nice","geoplugin_inEU":1})", false},                               // -2 + 1
               {R"({"geoplugin_city":"Nice","geoplugin_inEU":0})", true},                                // a tie
               {R"({"geoplugin_city":"Lyon","geoplugin_regionCode":"ARA"})", false},                     // -2 + 2 - 1
               {R"({"geoplugin_city":"Lyon","geoplugin_regionCode":"ARA","geoplugin_inEU":1})", true}};  // a tie
  // A newer location with a country replaces the known one. Without it the fields vote, and zero
  // or more replaces. The sums fit these weights: lost country -2, changed city or inEU +1, gained
  // region +2, missing inEU -1. Nice with inEU 0 gives -2 + 1 + 1 = 0 and replaces.
  for (const auto& c : cases)
    EXPECT_EQ(known.ShouldChangeFor(FromJsonText<GeoLocationData>(c.newer)), c.replaces) << c.newer;
  EXPECT_TRUE(GeoLocationData().ShouldChangeFor(GeoLocationData()));
  EXPECT_THAT(known.ToString(),
              testing::StartsWith("GeoLocationdata =\ngeoplugin_request: unknown\ngeoplugin_status: -1\n"));
}

}  // namespace
}  // namespace Tarnic::GeoLocation
