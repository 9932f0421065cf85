/*
 * Tracks one conversion value request at a time, from the analytics event that announces it to the
 * text answer that ends it. The caller holds a task, which the callback completes with the
 * accepted value or with kNoConversionValue.
 */
#include "reporting/attribution/native_attribution.h"

#include <algorithm>

#include "framework/logging/tarn_log.h"

namespace Tarnic::Attribution {

Task<int> iOSAttribution::SetConversionValue(int value, CoarseConversionValue coarse) {
  if (_pending) return _pending->accepted.GetTask();

  // Clamping turns 70 into 63 and -1 into 0, so an accepted value can't be mistaken for
  // kNoConversionValue.
  const Request request{std::clamp(value, 0, kMaxConversionValue), static_cast<int>(coarse)};
  _pending = request;
  try {
    _analytics->SendEvent("conversion value try update", Analytics::DEFAULT_VALUE,
                          {{"conversion value", request.value}, {"coarse conversion value", request.coarse}});
  } catch (const std::exception& error) {
    TarnLog::Exception(error);
    _pending.reset();
    request.accepted.SetResult(kNoConversionValue);
  }
  return request.accepted.GetTask();
}

void iOSAttribution::SetConversionValue_Callback(std::string_view answer) {
  // The request is taken out before its task completes, so whoever resumes can start another. A
  // second answer finds nothing pending and is ignored.
  const std::optional<Request> request = std::exchange(_pending, std::nullopt);
  if (!request) return;

  // "true|text" splits into "true" and "text". Without a separator the whole answer is the flag,
  // and the min keeps the next offset within the text, so substr doesn't throw.
  const std::string_view flag = answer.substr(0, answer.find('|'));
  const std::string error(answer.substr(std::min(flag.size() + 1, answer.size())));
  if (!error.empty()) {
    TarnLog::Error("Conversion value error: " + error);
    _analytics->SendEvent(
        "conversion value update failed", Analytics::DEFAULT_VALUE,
        {{"error", error}, {"conversion value", request->value}, {"coarse conversion value", request->coarse}});
  }
  // The flag alone decides; one that can't be parsed counts as a refusal.
  request->accepted.SetResult(ParseBool(flag).value_or(false) ? request->value : kNoConversionValue);
}

}  // namespace Tarnic::Attribution
