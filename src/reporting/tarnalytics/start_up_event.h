#pragma once

#include "clocks/dates/date_service.h"
#include "reporting/tarnalytics/pub_sub/pub_sub_client.h"

namespace Tarnic::Tarnalytics {

/// A clock on the device's time alone, for dating a token before the online clock has started.
class DummyDateTimeService final : public DateUtilities::ADateService {
 public:
  Task<> UpdateRealTime() override;
};

/// The event "temporary_user_id_attribution". It needs no service, so it also tells of a launch that never completes.
class StartUpEvent final : public Owner {
 public:
  /// Waits for a token for as long as it takes, and then makes a single attempt.
  Task<> Publish();

 private:
  DummyDateTimeService _clock;
  PubSubClient _pubSubClient{_clock};
};

}  // namespace Tarnic::Tarnalytics
