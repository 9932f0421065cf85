/*
 * Starts the whole set of services while one back-end route misbehaves, for each pairing of route
 * and fault. A clean first start leaves stored data behind, and the relaunch under the fault must
 * then finish in time, keep the local change and fall back on stored values. Once the fault is
 * gone, the change must reach the server. A separate test covers a fresh install, which has
 * nothing to fall back on.
 */
#include "clocks/dates/local_date_service.h"
#include "clocks/dates/online_date_service.h"
#include "engine/core/time.h"
#include "support/backend/backend_test.h"

namespace Tarnic {
namespace {

using namespace ::testing;
using Testing::Fault;

/// Each route in turn misbehaves in each way. The time-outs that are settings are at their shortest.
class FaultyRouteThreads : public Testing::BackendTest, public WithParamInterface<std::tuple<std::string, Fault>> {
 protected:
  // Short time-outs and no retries keep the silent routes within the ten seconds that the tests
  // allow.
  FaultyRouteThreads() {
    AddServices<DateUtilities::LocalDateService, DateUtilities::OnlineDateService>();
    OverrideSettings("TarnicServices/Core/OnlineDate", R"({"_updateClockTimeout": 1, "_onlineCheckRetryCount": 0})");
    OverrideSettings("TarnicServices/Core/IpAddress", R"({"timeoutSeconds": 1})");
    OverrideSettings("TarnicServices/Core/GeoLocation", R"({"timeoutSeconds": 1})");
  }
};

TEST_P(FaultyRouteThreads, TheStartEndsInTimeAndNothingIsLost) {
  const auto& [route, fault] = GetParam();
  StartServices();
  Online().SetInt("level", 1, true);
  Await(Online().Save());

  // The next start needs every route again, and has a change to send.
  Login().ClearToken();
  // Without the saved aliases and the token, the relaunch has to call the login and alias routes
  // again.
  Store().DeleteKey("AuthAliases");
  Online().SetInt("level", 2, true);
  // Counted before the fault is set, so that only calls made under it are noticed later.
  const std::size_t requestsBefore = backend.Requests(route).size();
  OverrideSettings("TarnicServices/AccountProgression/TarnLogin", R"({"_authTimeoutSeconds": 2})");
  backend.SetFault(route, fault);
  const double start = Time::Real();

  EXPECT_EQ(Relaunch(), Outcome::INITIALIZED);
  EXPECT_LT(Time::Real() - start, 10);
  // Makes sure that the faulty route was really called; otherwise the case would pass without
  // testing anything.
  EXPECT_TRUE(RunUntil([&] { return backend.Requests(route).size() > requestsBefore; }));
  RunSeconds(0.2);
  for (const auto& service : ServicesManager::Instance().Services())
    EXPECT_EQ(service->Status(), ServiceStatus::SUCCESS);
  // The unsent local change must win over the older value of 1 on the server.
  EXPECT_EQ(Online().GetInt("level"), 2);
  EXPECT_EQ(Login().GetAuthID(), DeviceId());
  EXPECT_EQ(Get<IpAddress::IpAddressService>().GetIpAddress(), "203.0.113.7");
  EXPECT_EQ(Get<GeoLocation::GeoLocationService>().GetGeoLocationData().CountryCode(), "FR");

  backend.ClearFaults();
  OverrideSettings("TarnicServices/AccountProgression/TarnLogin", "{}");
  Relaunch();
  Await(Online().Save());
  EXPECT_EQ(ServerData()["level"], "2");
  Quit();
  (void)log.TakeErrors();
}

// Takes no parameter although the fixture has them, so GetParam must not be called in here.
TEST_F(FaultyRouteThreads, AFreshInstallGivesUpOnABackEndThatNeverAnswers) {
  OverrideSettings("TarnicServices/AccountProgression/TarnLogin", R"({"_authTimeoutSeconds": 0})");
  backend.SetFault("/", Fault::Silent);
  StartServices();

  EXPECT_LT(Time::Real(), 10);
  // With no stored copy the data cache cannot start, while the location service gets by without an
  // answer.
  EXPECT_EQ(StatusOf<DataCacheNS::DataCache>(), ServiceStatus::FAILURE);
  EXPECT_EQ(StatusOf<GeoLocation::GeoLocationService>(), ServiceStatus::SUCCESS);
  Quit();
  (void)log.TakeErrors();
}

// Seven routes and five faults make 35 tests, each named after its route followed by its fault.
INSTANTIATE_TEST_SUITE_P(, FaultyRouteThreads,
                         Combine(Values("clock", "timestamp", "login", "alias", "players", "ip", "geolocation"),
                                 Values(Fault::Refused, Fault::Silent, Fault::ServerError, Fault::CutShort,
                                        Fault::Garbage)),
                         [](const auto& test) { return std::get<0>(test.param) + EnumName(std::get<1>(test.param)); });

}  // namespace
}  // namespace Tarnic
