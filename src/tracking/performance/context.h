#pragma once

#include <string>

#include "engine/data/value.h"
#include "framework/prelude.h"

namespace Tarnic::GamePerformanceTracker {

/// The frames of one named part of the game since they were last reported, sorted by their rate.
struct Context {
  std::string name;
  /// In seconds.
  float elapsedTime = 0;
  int totalFrameCount = 0;
  int verySlowFrameCount = 0;
  int slowFrameCount = 0;
  int regularFrameCount = 0;
  int fastFrameCount = 0;

  void RegisterFrame(float seconds);
  /// The average rate and each class's share. There must have been a frame.
  void FillAnalyticsDictionary(ValueMap& parameters) const;
  void Reset() { *this = {.name = std::move(name)}; }
};

}  // namespace Tarnic::GamePerformanceTracker
