#pragma once

#include <string>
#include <string_view>

#include "backend/remote_settings/remote_settings_service.h"
#include "clocks/dates/online_date_service.h"
#include "support/backend/backend_test.h"

namespace Testing {

/// A test whose service list goes on to the online clock and the remote settings. They run standalone, unless the test
/// has a `TestBackend`.
class RemoteSettingsTest : public PlayerServicesTest {
 protected:
  RemoteSettingsTest() {
    AddServices<Tarnic::DateUtilities::OnlineDateService, Tarnic::RemoteSettings::RemoteSettingsService>();
  }

  [[nodiscard]] static auto& Remote() { return Get<Tarnic::RemoteSettings::RemoteSettingsService>(); }
  /// Lays `json` over the shipped document, from the next launch on.
  void SetRemoteDocument(std::string_view json) const {
    OverrideSettings("TarnicServices/LiveOps/RemoteSettings", R"({"defaultBaselineData": )" + std::string(json) + "}");
  }
};

}  // namespace Testing
