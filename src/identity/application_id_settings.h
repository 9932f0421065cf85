#pragma once

#include <string>

#include "framework/settings/settings_asset.h"
#include "identity/version_number.h"

namespace Tarnic::AppId {

/// Which application this is, and which build of it.
class ApplicationIdSettings final : public SettingsAsset {
 public:
  SETTINGS_ASSET(ApplicationIdSettings, "TarnicServices/Core", "ApplicationId")

  [[nodiscard]] const std::string& OrgSlug() const { return _orgSlug; }
  [[nodiscard]] const std::string& AppSlug() const { return _appSlug; }
  [[nodiscard]] const std::string& Version() const { return _version; }
  [[nodiscard]] int BuildNumber() const { return _buildNumber; }
  [[nodiscard]] int VersionCode() const { return _versionCode; }
  /// The name under which a store knows the application.
  [[nodiscard]] const std::string& PackageIdentifier() const { return _packageIdentifier; }

  /// "organisation.application".
  [[nodiscard]] const std::string& EntityId() const { return _entityId; }
  /// 0.0 when the version text is not a dotted number.
  [[nodiscard]] VersionNumber VersionAsObject() const { return _versionAsObject; }

  void OnLoaded() override {
    _entityId = _orgSlug + "." + _appSlug;
    _versionAsObject = VersionNumber::Parse(_version).value_or(VersionNumber());
  }

  JSON_FIELDS(_orgSlug, _appSlug, _version, _buildNumber, _versionCode, _packageIdentifier)

 private:
  std::string _orgSlug = "tarnic";
  std::string _appSlug;
  std::string _version = "0.0.1";
  int _buildNumber = 0;
  int _versionCode = 0;
  std::string _packageIdentifier;

  std::string _entityId;
  VersionNumber _versionAsObject;
};

}  // namespace Tarnic::AppId
