/*
 * Builds the readable text of a form-based API reply: the status, then the payload's text if it
 * has any, then one line for each error.
 */
#include "backend/networking/tarn_api_response.h"

#include <fmt/format.h>

namespace Tarnic::Networking {

std::string TarnApiError::ToString() const {
  return fmt::format("[TarnApiError] code: {}, httpStatus: {}, message: {}", code, httpStatus, message);
}

std::string TarnApiEnvelope::Describe(std::string_view payloadText) const {
  // The raw number follows the name, so a status outside the enum can still be read.
  std::string text = fmt::format("[TarnApiResponse] status: {} ({})", EnumName(Status()), status);
  if (!payloadText.empty()) text.append(", data: ").append(payloadText);
  if (errors && !errors->empty()) {
    text += ", errors:\n";
    for (const TarnApiError& error : *errors) text += error.ToString() + "\n";
  }
  return text;
}

}  // namespace Tarnic::Networking
