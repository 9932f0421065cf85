#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/json_fields.h"
#include "framework/prelude.h"

namespace Tarnic::Networking {

/// What the caller of the form-based API should do next.
enum class ResponseStatus { UNDEFINED = -1, RELOAD, SUCCESS, RETRY, CANCELLED, AUTH_REQUIRED, ID_REQUIRED };
ENUM_NAMES(ResponseStatus, UNDEFINED, RELOAD, SUCCESS, RETRY, CANCELLED, AUTH_REQUIRED, ID_REQUIRED)

/// One error that a reply of the form-based API lists.
struct TarnApiError {
  [[nodiscard]] std::string ToString() const;

  int code = 0;
  int httpStatus = 0;
  std::string message;
  std::string text;
  std::string type;
  JSON_FIELDS(code, httpStatus, message, text, type)
};

/// A reply of the form-based API, apart from its payload.
struct TarnApiEnvelope {
  [[nodiscard]] ResponseStatus Status() const { return static_cast<ResponseStatus>(status); }
  /// The reply's text form, around that of its payload.
  [[nodiscard]] std::string Describe(std::string_view payloadText) const;

  int status = static_cast<int>(ResponseStatus::UNDEFINED);
  std::optional<std::vector<TarnApiError>> errors;
  JSON_FIELDS(status, errors)
};

/// A reply of the form-based API. Its text form shows only what the payload's own `ToString` does.
template <class T>
struct TarnApiResponse : TarnApiEnvelope {
  [[nodiscard]] static TarnApiResponse AuthRequiredResponse() { return Of(ResponseStatus::AUTH_REQUIRED); }
  [[nodiscard]] static TarnApiResponse IdRequiredResponse() { return Of(ResponseStatus::ID_REQUIRED); }
  [[nodiscard]] static TarnApiResponse CancelledResponse() { return Of(ResponseStatus::CANCELLED); }
  [[nodiscard]] static TarnApiResponse ReloadResponse() { return Of(ResponseStatus::RELOAD); }
  [[nodiscard]] static TarnApiResponse RetryResponse() { return Of(ResponseStatus::RETRY); }

  [[nodiscard]] std::string ToString() const {
    if constexpr (requires { data->ToString(); }) {
      if (data) return Describe(data->ToString());
    }
    return Describe({});
  }

  std::optional<T> data;
  JSON_FIELDS_AFTER(TarnApiEnvelope, data)

 private:
  static TarnApiResponse Of(ResponseStatus outcome) { return {{.status = static_cast<int>(outcome)}, std::nullopt}; }
};

/// The payload of the "timestamp" route: the server's clock, which a signed request signs with.
struct TimestampData {
  [[nodiscard]] std::string ToString() const { return "timestamp: " + std::to_string(timestamp); }

  std::int64_t timestamp = 0;
  JSON_FIELDS(timestamp)
};

}  // namespace Tarnic::Networking
