#pragma once

#include <optional>
#include <string_view>

#include "analytics/analytics_service.h"
#include "engine/scene/component.h"

namespace Tarnic::Attribution {

inline constexpr int kNoConversionValue = -1;
inline constexpr int kMaxConversionValue = 63;

enum class CoarseConversionValue { Low = 1, Medium, High };
ENUM_NAMES(CoarseConversionValue, Low, Medium, High)

/// The platform's install-attribution system.
class INativeAttribution {
 public:
  virtual ~INativeAttribution() = default;

  /// Whether the platform takes conversion values at all.
  [[nodiscard]] virtual bool IsAffected() const = 0;
  virtual void Init(Analytics::AnalyticsService& analytics) = 0;
  /// The value that the platform accepted, or `kNoConversionValue`.
  virtual Task<int> SetConversionValue(int value, CoarseConversionValue coarse) = 0;
};

/// For a platform that has no conversion values.
class DisabledAttribution final : public INativeAttribution {
 public:
  [[nodiscard]] bool IsAffected() const override { return false; }
  void Init(Analytics::AnalyticsService& /*analytics*/) override {}
  Task<int> SetConversionValue(int value, CoarseConversionValue /*coarse*/) override { return CompletedTask(value); }
};

/// Our side of the exchange with the native code of an iOS build, which takes one request at a time.
class iOSAttribution final : public Component, public INativeAttribution {
 public:
  [[nodiscard]] bool IsAffected() const override { return true; }
  void Init(Analytics::AnalyticsService& analytics) override { _analytics = analytics; }
  /// While a request is pending, the answer is that request's.
  Task<int> SetConversionValue(int value, CoarseConversionValue coarse) override;

  /// The native side's answer: "<success flag>|<error text>".
  void SetConversionValue_Callback(std::string_view answer);

 private:
  struct Request {
    int value;
    int coarse;
    TaskCompletionSource<int> accepted;
  };

  Ref<Analytics::AnalyticsService> _analytics;
  std::optional<Request> _pending;
};

}  // namespace Tarnic::Attribution
