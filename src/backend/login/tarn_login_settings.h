#pragma once

#include <limits>
#include <string>

#include "framework/expose/expose_fwd.h"
#include "framework/settings/settings_asset.h"

namespace Tarnic::TarnicLogin {

/// Where the player logs in, and how much the start-up waits for that and depends on it.
class TarnLoginSettings final : public SettingsAsset {
 public:
  SETTINGS_ASSET(TarnLoginSettings, "TarnicServices/AccountProgression", "TarnLogin")
  static void Expose(ExposedMembers& members);

  /// The development address in the staff program.
  [[nodiscard]] std::string BaseUrl() const;
  [[nodiscard]] bool TarnicAuthAtInit() const { return _tarnicAuthAtInit; }
  /// For the start-up's authentication and social login together.
  [[nodiscard]] int AuthTimeoutSeconds() const { return _authTimeoutSeconds; }
  [[nodiscard]] bool FailInitIfAuthFails() const { return _failInitIfAuthFails; }
  [[nodiscard]] bool ThirdPartyLoginAtInit() const { return _thirdPartyLoginAtInit; }
  [[nodiscard]] bool FailInitIfThirdPartyLoginFails() const { return _failInitIfThirdPartyLoginFails; }
  /// The flags of `TarnLogin::ThirdPartyLoginMethod`.
  [[nodiscard]] unsigned AvailableThirdPartyLoginMethods() const { return _availableThirdPartyLoginMethods; }

  /// The override never applies by itself: staff copy it into the store, for the next start, with the two below.
  [[nodiscard]] static bool TryOverrideAuth(std::string& authId, std::string& authToken);
  void SaveAuthID() const;
  void SaveAuthToken() const;

  void Validate() const { RequireField(_authTimeoutSeconds >= 0, "_authTimeoutSeconds", "must not be negative"); }
  JSON_FIELDS(_baseUrl, _devBaseUrl, _tarnicAuthAtInit, _authTimeoutSeconds, _failInitIfAuthFails,
              _thirdPartyLoginAtInit, _failInitIfThirdPartyLoginFails, _availableThirdPartyLoginMethods,
              _overrideAuthentication, _authId, _authToken)

 private:
  std::string _baseUrl;
  std::string _devBaseUrl;
  bool _tarnicAuthAtInit = true;
  int _authTimeoutSeconds = 10;
  bool _failInitIfAuthFails = false;
  bool _thirdPartyLoginAtInit = true;
  bool _failInitIfThirdPartyLoginFails = false;
  unsigned _availableThirdPartyLoginMethods = std::numeric_limits<int>::max();
  bool _overrideAuthentication = false;
  std::string _authId;
  std::string _authToken;
};

}  // namespace Tarnic::TarnicLogin
