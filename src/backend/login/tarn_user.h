#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/social_login.h"

namespace Tarnic::TarnicLogin {

/// The signed-in social user.
struct TarnUser {
  /// These two are null without a platform user.
  [[nodiscard]] const Sdk::SocialProfile* UserProfile() const {
    return nativeSocialUser ? &nativeSocialUser->LocalUser() : nullptr;
  }
  [[nodiscard]] const std::vector<Sdk::SocialProfile>* Friends() const {
    return nativeSocialUser ? &nativeSocialUser->LocalUser().friends : nullptr;
  }
  [[nodiscard]] bool Underage() const { return nativeSocialUser != nullptr && nativeSocialUser->LocalUser().underage; }
  void LoadFriends(std::function<void(bool success)> callback) const {
    if (nativeSocialUser) nativeSocialUser->LoadFriends(std::move(callback));
  }

  bool loggedIn = false;
  std::string id;
  std::string userName;
  Sdk::SocialLogin* nativeSocialUser = nullptr;
};

}  // namespace Tarnic::TarnicLogin
