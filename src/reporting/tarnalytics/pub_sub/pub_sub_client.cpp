#include "reporting/tarnalytics/pub_sub/pub_sub_client.h"

#include <fmt/format.h>

#include "engine/data/text.h"
#include "engine/platform/platform.h"
#include "framework/logging/tarn_log.h"
#include "framework/tasks/tasks_extensions.h"
#include "reporting/tarnalytics/pub_sub/pub_sub_settings.h"

namespace Tarnic::Tarnalytics {
namespace {

constexpr int kRetryDelayMs = 3000;
constexpr int kAttemptLimitMs = 10'000;
/// A body runs to hundreds of kilobytes, and an outage fails every stored one at every flush.
constexpr std::size_t kLoggedBodyBytes = 1024;

}  // namespace

using ExpBackOff::AsyncResult;

PubSubClient::PubSubClient(DateUtilities::ADateService& dateService)
    : _dateService(dateService),
      _fetchTokenBackOff([this](const std::string&, int) { return RetrieveToken(); }, kRetryDelayMs, kRetryDelayMs, 1,
                         kAttemptLimitMs, kLogEmitter) {}

Task<> PubSubClient::FetchToken() { co_await _fetchTokenBackOff.Start(); }

bool PubSubClient::IsTokenValid() {
  if (!_tokenMetaData.NeedsRefresh(_dateService->TimestampSecondsUtc())) return true;
  if (!_retrievingToken) TasksExtensions::HandleBackgroundException(FetchToken());
  return false;
}

bool PubSubClient::CanPublish() { return IsTokenValid() && GetPlatform().Device().isNetworkReachable; }

Task<PUB_SUB_RESPONSE> PubSubClient::PushMessage(std::string json, std::string uri) {
  if (!CanPublish()) co_return PUB_SUB_RESPONSE::GLOBAL_RETRYABLE_FAILURE;

  Networking::PooledFields headers = _basicApiClient.GetRequestHeader();
  headers->Set("Authorization", "Bearer " + _tokenMetaData.AccessToken);
  const auto request = co_await _basicApiClient.SendPostRequest(std::move(uri), json, std::move(headers));
  _basicApiClient.DisposeRequest(request);

  const HttpResponse& response = request->Response();
  if (response.Succeeded()) co_return PUB_SUB_RESPONSE::SUCCESS;
  TarnLog::Error(kLogEmitter,
                 fmt::format("Failed to send message to Pub/Sub. [{}][{}] {} // {}", EnumName(response.result),
                             response.status, response.error, Text::TruncateBytes(json, kLoggedBodyBytes)));
  co_return PUB_SUB_RESPONSE::LOCAL_RETRYABLE_FAILURE;
}

Task<AsyncResult> PubSubClient::RetrieveToken() {
  _retrievingToken = true;
  _tokenMetaData = co_await GoogleJsonWebToken::GetAccessToken(_dateService->TimestampSecondsUtc());
  if (_tokenMetaData.AccessToken.empty()) co_return AsyncResult::FAILED_RETRYABLE;

  _retrievingToken = false;
  co_return AsyncResult::SUCCEEDED;
}

}  // namespace Tarnic::Tarnalytics
