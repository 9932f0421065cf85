#pragma once

#include <memory>

#include "framework/services/service.h"

namespace Tarnic::Tarnalytics {

class StartUpEvent;

/// Forwards everything that the analytics hub raises to our own back end, keeping it on the device until it is there.
/// Only a settings overlay that gives it an address and a key lists it.
class TarnalyticsProvider final : public Service, public IServiceWithDependencies {
 public:
  /// Starts publishing the start-up event.
  TarnalyticsProvider();
  ~TarnalyticsProvider() override;

  Task<ServiceInitializationResponse> AsyncInit() override;
  void ResetService() override;
  [[nodiscard]] ServiceTypeList GetDependencyClasses() const override;

  /// Waits for a token, then sends whatever is stored.
  Task<> FlushPendingData();

 private:
  struct Controllers;

  std::unique_ptr<StartUpEvent> _startUpEvent;
  std::unique_ptr<Controllers> _controllers;
};

}  // namespace Tarnic::Tarnalytics
