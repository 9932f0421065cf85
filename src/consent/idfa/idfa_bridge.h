#pragma once

#include <string>
#include <string_view>

#include "consent/idfa/user_consent.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarnic::IDFA {

/// What a bridge answers for the identifier when the call into the device has failed.
inline constexpr std::string_view kEngineErrorId = "ENGINE_ERROR";

/// A platform's way to the advertising identifier and the ad-tracking answer.
class AbstractIdfaBridge : public Component {
 public:
  virtual void InitNative() {}
  virtual Task<USER_CONSENT> AskUserConsent() = 0;
  [[nodiscard]] virtual std::string GetIdfa() = 0;
  [[nodiscard]] virtual bool IsUserLat() = 0;
  [[nodiscard]] virtual bool IsDefaultIdfa(std::string_view id) const = 0;
  [[nodiscard]] virtual USER_CONSENT GetUserConsent() = 0;
};

/// Asks the phone's advertising-id plugin, and logs a call that fails.
class IdfaAndroidBridge final : public AbstractIdfaBridge {
 public:
  Task<USER_CONSENT> AskUserConsent() override { return CompletedTask(GetUserConsent()); }
  /// Kept for the run once it is not empty.
  [[nodiscard]] std::string GetIdfa() override;
  /// Asks anew every time.
  [[nodiscard]] bool IsUserLat() override;
  [[nodiscard]] bool IsDefaultIdfa(std::string_view id) const override;
  /// Asks once in a run.
  [[nodiscard]] USER_CONSENT GetUserConsent() override;
};

/// Fixed answers, for development runs without a device.
class IdfaEditorBridge final : public AbstractIdfaBridge {
 public:
  Task<USER_CONSENT> AskUserConsent() override { return CompletedTask(GetUserConsent()); }
  [[nodiscard]] std::string GetIdfa() override { return "EDITOR-IDFA"; }
  [[nodiscard]] bool IsUserLat() override { return false; }
  [[nodiscard]] bool IsDefaultIdfa(std::string_view /*id*/) const override { return false; }
  [[nodiscard]] USER_CONSENT GetUserConsent() override { return USER_CONSENT::Authorized; }
};

}  // namespace Tarnic::IDFA
