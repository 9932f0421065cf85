#pragma once

#include <string>

#include "backend/networking/basic_api_client.h"
#include "clocks/dates/date_service.h"
#include "framework/tasks/exponential_back_off.h"
#include "reporting/tarnalytics/pub_sub/google_json_web_token.h"

namespace Tarnic::Tarnalytics {

enum class PUB_SUB_RESPONSE {
  SUCCESS,
  LOCAL_RETRYABLE_FAILURE,   ///< this request failed; try it again later
  GLOBAL_RETRYABLE_FAILURE,  ///< nothing can be published now: no valid token, or no network
  LOCAL_FATAL_FAILURE,       ///< this request can never succeed
};

/// Publishes to the message queue, and keeps the access token that this takes. Its work ends with it.
class PubSubClient final : public Owner {
 public:
  explicit PubSubClient(DateUtilities::ADateService& dateService);

  /// Asks for a token every 3 seconds until it has one, in place of a loop that is already waiting.
  Task<> FetchToken();
  /// Starts a fetch when the answer is false and none is running.
  [[nodiscard]] bool IsTokenValid();
  /// Whether `PushMessage` would make a request now. It may start a fetch too.
  [[nodiscard]] bool CanPublish();

  Task<PUB_SUB_RESPONSE> PushMessage(std::string json, std::string uri);

 private:
  Task<ExpBackOff::AsyncResult> RetrieveToken();

  Ref<DateUtilities::ADateService> _dateService;
  Networking::BasicApiClient _basicApiClient;
  ExpBackOff::ExponentialBackOffAsync _fetchTokenBackOff;
  bool _retrievingToken = false;
  TokenMetaData _tokenMetaData;
};

}  // namespace Tarnic::Tarnalytics
