#pragma once

#include "backend/location/geo_location_service.h"
#include "backend/location/ip_address_service.h"
#include "backend/login/tarn_login.h"
#include "backend/player_data/data_cache.h"
#include "backend/user_id.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "identity/application_id_service.h"
#include "identity/identity_manager.h"
#include "identity/shared_data/shared_data_service.h"
#include "support/analytics/analytics_test.h"
#include "support/backend/test_backend.h"

namespace Testing {

/// A services test whose list goes on to identity, login, player data, user id and location. They run standalone.
class PlayerServicesTest : public AnalyticsTest {
 protected:
  PlayerServicesTest() {
    using namespace Tarnic;
    AddServices<AppId::ApplicationIdService, SharedData::SharedDataService, Identifier::IdentityManager,
                TarnicLogin::TarnLogin, DataCacheNS::DataCache, Identifier::UserId, IpAddress::IpAddressService,
                GeoLocation::GeoLocationService>();
  }

  [[nodiscard]] static auto& Login() { return Get<Tarnic::TarnicLogin::TarnLogin>(); }
  [[nodiscard]] static auto& Online() { return Get<Tarnic::DataCacheNS::DataCache>(); }
  [[nodiscard]] static std::string DeviceId() { return Engine::DataFolder::Instance().DeviceId(); }

  /// Quits, and starts the services in a new data folder that has only the same device id.
  Outcome Reinstall() {
    const std::string deviceId = DeviceId();
    Quit();
    config.dataDir += "-again";
    Engine::Files::CreatePrivateFolder(config.dataDir);
    Engine::Files::WriteAtomically(config.dataDir / "device_id", deviceId);
    return Relaunch();
  }
};

/// The same, against the local back end.
class BackendTest : public PlayerServicesTest {
 protected:
  /// The player's values on the back end, as an object of texts.
  [[nodiscard]] Engine::Json ServerData() { return backend.State("player_data")[DeviceId()][EntityId()]; }
  void SetServerData(const std::string& key, const std::string& text) {
    backend.Edit([&](LocalBackend::Site& site) {
      site.State("player_data").Member(DeviceId()).Member(EntityId()).Set(key, text);
    });
  }
  [[nodiscard]] static std::string EntityId() { return Tarnic::AppId::ApplicationIdSettings::Instance()->EntityId(); }

  TestBackend backend{*this};
};

}  // namespace Testing
