#pragma once

#include <memory>
#include <string>

#include "reporting/tarnalytics/tarnalytics_controller.h"
#include "storage/batches/batch_manager.h"

namespace Tarnic::Tarnalytics {

/// One stored queue of events, published a batch at a time.
class TarnalyticsEventsController : public TarnalyticsController {
 public:
  using EventsBatch = BatchProcessor::Batch<Models::AnalyticsEvent>;

  [[nodiscard]] static std::string PublishEventsUrl();

  void SendEvent(const Analytics::UserEvent& item) { _eventBatchManager.AddToBatch(Models::AnalyticsEvent(item)); }
  Task<> SendPendingEvents() { return _eventBatchManager.Flush(); }
  void Dispose() override;

 protected:
  TarnalyticsEventsController(std::string batchSuffix, DataCacheLocalNS::DataCacheLocal& dataCache,
                              PubSubClient& pubSubClient);

  void SendEventAtOnce(const Analytics::UserEvent& item);

 private:
  Task<BatchProcessor::BATCH_RESPONSE> ProcessEventsBatch(std::shared_ptr<EventsBatch> batch);

  BatchProcessor::BatchManager<Models::AnalyticsEvent> _eventBatchManager;
};

/// Ordinary events wait for the timed flush.
class TarnalyticsUserEventsController final : public TarnalyticsEventsController {
 public:
  TarnalyticsUserEventsController(DataCacheLocalNS::DataCacheLocal& dataCache, PubSubClient& pubSubClient)
      : TarnalyticsEventsController("TarnalyticsUserEventsBatches", dataCache, pubSubClient) {}

  void SendUserEvent(const Analytics::UserEvent& item) { SendEvent(item); }
};

/// Ad revenue goes out at once.
class TarnalyticsAdRevenueController final : public TarnalyticsEventsController {
 public:
  TarnalyticsAdRevenueController(DataCacheLocalNS::DataCacheLocal& dataCache, PubSubClient& pubSubClient)
      : TarnalyticsEventsController("TarnalyticsAdEventsBatches", dataCache, pubSubClient) {}

  void SendAdRevenue(const Analytics::AdRevenueEvent& item) { SendEventAtOnce(item); }
};

/// So do conversions.
class TarnalyticsConversionEventsController final : public TarnalyticsEventsController {
 public:
  TarnalyticsConversionEventsController(DataCacheLocalNS::DataCacheLocal& dataCache, PubSubClient& pubSubClient)
      : TarnalyticsEventsController("TarnalyticsConversionEventsBatches", dataCache, pubSubClient) {}

  void SendConversionEvent(const Analytics::ConversionEvent& item) { SendEventAtOnce(item); }
};

}  // namespace Tarnic::Tarnalytics
