/*
 * Gives other code one service to ask about the application's identity and version. The getters
 * forward to the shared settings asset, so they do not depend on AsyncInit, which only connects
 * the values to analytics.
 */
#pragma once

#include <string>
#include <string_view>

#include "analytics/records/analytics_object.h"
#include "framework/services/service.h"
#include "identity/application_id_settings.h"

namespace Tarnic::AppId {

// Separate from Version(), which comes from the settings asset.
inline constexpr std::string_view kVersion = "2.3.0";

/// Describes the application, to other packages and on every analytics item. Its values can be read before it starts.
class ApplicationIdService final : public Service, public IServiceWithDependencies {
 public:
  Task<ServiceInitializationResponse> AsyncInit() override;
  // The service keeps no state of its own, so there is nothing to clear.
  void ResetService() override {}
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  [[nodiscard]] const std::string& OrgSlug() const { return Settings().OrgSlug(); }
  [[nodiscard]] const std::string& AppSlug() const { return Settings().AppSlug(); }
  [[nodiscard]] const std::string& EntityId() const { return Settings().EntityId(); }
  [[nodiscard]] const std::string& Version() const { return Settings().Version(); }
  [[nodiscard]] VersionNumber VersionAsObject() const { return Settings().VersionAsObject(); }
  [[nodiscard]] int BuildNumber() const { return Settings().BuildNumber(); }
  [[nodiscard]] int VersionCode() const { return Settings().VersionCode(); }
  [[nodiscard]] const std::string& PackageIdentifier() const { return Settings().PackageIdentifier(); }

  void SetEventContext(Analytics::AnalyticsObject& item) const;

 private:
  // The instance is dereferenced unchecked, so the settings must be available before any getter is
  // called.
  [[nodiscard]] static const ApplicationIdSettings& Settings() { return *ApplicationIdSettings::Instance(); }
};

}  // namespace Tarnic::AppId
