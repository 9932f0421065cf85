#pragma once

#include <optional>
#include <string>

namespace Sdk {

/// The phone's advertising identifier and its owner's answer to ad tracking. Either call may throw.
class AdvertisingId {
 public:
  // What `GetUserConsent` may answer; any other number means that nothing has been decided.
  static constexpr int kNativeError = -3;
  static constexpr int kDenied = 2;
  static constexpr int kAuthorized = 3;

  virtual ~AdvertisingId() = default;

  [[nodiscard]] virtual std::string GetGaid() = 0;
  [[nodiscard]] virtual int GetUserConsent() = 0;
};

/// A random identifier kept in the data folder, with tracking allowed.
class StandInAdvertisingId final : public AdvertisingId {
 public:
  [[nodiscard]] std::string GetGaid() override;
  [[nodiscard]] int GetUserConsent() override;

  /// Answered in place of the kept one.
  std::optional<std::string> identifier;
  int consent = kAuthorized;
  /// While set, both calls throw it.
  std::optional<std::string> error;
};

}  // namespace Sdk
