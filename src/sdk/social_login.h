#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Sdk {

/// Who a development machine signs in, in place of a person.
inline constexpr std::string_view kPlaceholderUserId = "1000";
inline constexpr std::string_view kPlaceholderUserName = "Placeholder";

/// A player's id and name on the phone's games service.
struct SocialProfile {
  std::string id;
  std::string userName;
};

/// The person signed in to the phone's games service.
struct SocialUser : SocialProfile {
  bool authenticated = false;
  bool underage = false;
  /// Empty until they have been loaded.
  std::vector<SocialProfile> friends;
};

/// The phone's social sign-in. Its callbacks come on the main thread.
class SocialLogin {
 public:
  using AuthenticationCallback = std::function<void(bool success, const std::string& information)>;

  virtual ~SocialLogin() = default;

  virtual void EnablePlayGamesDebugLog() = 0;
  /// Makes Play Games the service that `Authenticate` asks.
  virtual void ActivatePlayGames() = 0;
  virtual void Authenticate(AuthenticationCallback callback) = 0;
  virtual void LoadFriends(std::function<void(bool success)> callback) = 0;
  [[nodiscard]] virtual const SocialUser& LocalUser() const = 0;
};

/// A desktop has no games service: this signs in a made-up account that belongs to the data folder.
class StandInSocialLogin final : public SocialLogin {
 public:
  enum class Behaviour { SignIn, Refuse, KeepWaiting };

  StandInSocialLogin();

  void EnablePlayGamesDebugLog() override { isDebugLogEnabled = true; }
  void ActivatePlayGames() override { isPlayGamesActive = true; }
  void Authenticate(AuthenticationCallback callback) override;
  void LoadFriends(std::function<void(bool success)> callback) override;
  [[nodiscard]] const SocialUser& LocalUser() const override { return user; }

  /// Ends the sign-ins that were kept waiting.
  void Answer(bool success);

  Behaviour behaviour = Behaviour::SignIn;
  SocialUser user;
  bool isDebugLogEnabled = false;
  bool isPlayGamesActive = false;
  int authentications = 0;

 private:
  std::vector<AuthenticationCallback> _waiting;
};

/// The running program's, which here is `Slot<StandInSocialLogin>()`.
[[nodiscard]] SocialLogin& GetSocialLogin();

}  // namespace Sdk
