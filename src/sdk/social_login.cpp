/*
 * Signs in a made-up account. Sign-ins queue up in `_waiting` until `Answer` settles them
 * together, and callbacks are posted, not called directly.
 */
#include "sdk/social_login.h"

#include <utility>

#include "engine/core/slot.h"
#include "engine/core/threads.h"
#include "engine/io/data_folder.h"

namespace Sdk {

StandInSocialLogin::StandInSocialLogin() {
  user.id = "stand-in-" + Engine::DataFolder::Instance().DeviceId();
  user.userName = "Stand-in player";
}

void StandInSocialLogin::Authenticate(AuthenticationCallback callback) {
  ++authentications;
  // Queued even when answered right away, so that answer also ends earlier sign-ins that were kept
  // waiting.
  _waiting.push_back(std::move(callback));
  if (behaviour != Behaviour::KeepWaiting) Answer(behaviour == Behaviour::SignIn);
}

void StandInSocialLogin::Answer(bool success) {
  // Set before the callbacks are posted, so they find the result in `LocalUser()`.
  user.authenticated = success;
  for (AuthenticationCallback& waiting : std::exchange(_waiting, {})) {
    Engine::Post([callback = std::move(waiting), success] { callback(success, success ? "" : "Sign-in refused"); });
  }
}

void StandInSocialLogin::LoadFriends(std::function<void(bool)> callback) {
  // The result is fixed at the time of the call; a later `Answer` does not change it. The friends
  // list is left as it is.
  Engine::Post([callback = std::move(callback), success = user.authenticated] { callback(success); });
}

SocialLogin& GetSocialLogin() { return Engine::Slot<StandInSocialLogin>(); }

}  // namespace Sdk
