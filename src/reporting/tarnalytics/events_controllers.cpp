#include "reporting/tarnalytics/events_controllers.h"

#include "framework/tasks/run_beside_frames.h"
#include "framework/tasks/tasks_extensions.h"
#include "reporting/tarnalytics/pub_sub/pub_sub_settings.h"
#include "reporting/tarnalytics/tarnalytics_config.h"

namespace Tarnic::Tarnalytics {

using BatchProcessor::BATCH_RESPONSE;
using BatchProcessor::BatchOptions;

namespace {

constexpr std::uint32_t kItemsLimitPerBatch = 60;

BatchOptions OptionsFor(std::string batchSuffix) {
  const auto config = TarnalyticsConfig::Instance();
  return BatchOptions::WithSizeAndTimeLimit(config->batchingIntervalInSec, kItemsLimitPerBatch, std::move(batchSuffix),
                                            config->maxBatchesToKeep, config->batchesToDeleteAtLimit);
}

std::string BuildBody(std::vector<Models::AnalyticsEvent> events) {
  Json::Array messages;
  for (auto& event : events) messages.push_back(TarnalyticsController::GenerateMessageAttributesFromList(event));
  return TarnalyticsController::BodyOf(std::move(messages));
}

}  // namespace

std::string TarnalyticsEventsController::PublishEventsUrl() {
  return PubSubSettings::Instance()->PublishUrl("user_event");
}

TarnalyticsEventsController::TarnalyticsEventsController(std::string batchSuffix,
                                                         DataCacheLocalNS::DataCacheLocal& dataCache,
                                                         PubSubClient& pubSubClient)
    : TarnalyticsController(pubSubClient),
      _eventBatchManager(
          dataCache, [this](std::shared_ptr<EventsBatch> batch) { return ProcessEventsBatch(std::move(batch)); },
          OptionsFor(std::move(batchSuffix)), kLogEmitter) {}

void TarnalyticsEventsController::Dispose() {
  _eventBatchManager.Dispose();
  CancelTasks();
}

void TarnalyticsEventsController::SendEventAtOnce(const Analytics::UserEvent& item) {
  SendEvent(item);
  TasksExtensions::HandleBackgroundException(SendPendingEvents());
}

Task<BATCH_RESPONSE> TarnalyticsEventsController::ProcessEventsBatch(std::shared_ptr<EventsBatch> batch) {
  if (batch->Count() == 0) co_return BATCH_RESPONSE::REMOVE;
  if (!_pubSubClient->CanPublish()) co_return BATCH_RESPONSE::STOP_PROCESSING_QUEUE;

  std::string body = co_await RunBesideFrames([batch] { return BuildBody(std::move(batch->itemsToBatch)); });
  switch (co_await _pubSubClient->PushMessage(std::move(body), PublishEventsUrl())) {
    case PUB_SUB_RESPONSE::LOCAL_RETRYABLE_FAILURE: co_return BATCH_RESPONSE::RETRY;
    case PUB_SUB_RESPONSE::GLOBAL_RETRYABLE_FAILURE: co_return BATCH_RESPONSE::STOP_PROCESSING_QUEUE;
    case PUB_SUB_RESPONSE::SUCCESS:
    case PUB_SUB_RESPONSE::LOCAL_FATAL_FAILURE: co_return BATCH_RESPONSE::REMOVE;
  }
}

}  // namespace Tarnic::Tarnalytics
