#pragma once

#include "storage/data_cache_local.h"
#include "support/analytics/analytics_recorder.h"
#include "support/framework/services_test.h"

namespace Testing {

/// A services test whose list starts with the local store, the analytics hub and a recorder of what that raises.
class AnalyticsTest : public ServicesTest {
 protected:
  AnalyticsTest() {
    AddServices<Tarnic::DataCacheLocalNS::DataCacheLocal, Tarnic::Analytics::AnalyticsService, AnalyticsRecorder>();
  }

  [[nodiscard]] static auto& Store() { return Get<Tarnic::DataCacheLocalNS::DataCacheLocal>(); }
  [[nodiscard]] static auto& Hub() { return Get<Tarnic::Analytics::AnalyticsService>(); }
  /// Of the running program: a relaunch starts it afresh.
  [[nodiscard]] static AnalyticsRecorder& Recorded() { return Get<AnalyticsRecorder>(); }
};

}  // namespace Testing
