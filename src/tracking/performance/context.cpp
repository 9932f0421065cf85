/*
 * Puts each frame into exactly one of four classes by its rate, so the class counts add up to the
 * total and the reported shares to one.
 */
#include "tracking/performance/context.h"

namespace Tarnic::GamePerformanceTracker {
namespace {

// Just under 60 and 30, so that a frame on the display's beat does not drop a class by its jitter.
constexpr float kFastRate = 59.5f;
constexpr float kRegularRate = 29.5f;
constexpr float kSlowRate = 15;

}  // namespace

void Context::RegisterFrame(float seconds) {
  // A frame of no length would divide by zero, so it counts as fast. A frame of 0.02 seconds has a
  // rate of 50 and is regular.
  const float rate = seconds > 0 ? 1 / seconds : kFastRate;
  if (rate >= kFastRate) {
    ++fastFrameCount;
  } else if (rate >= kRegularRate) {
    ++regularFrameCount;
  } else if (rate >= kSlowRate) {
    ++slowFrameCount;
  } else {
    ++verySlowFrameCount;
  }
  elapsedTime += seconds;
  ++totalFrameCount;
}

void Context::FillAnalyticsDictionary(ValueMap& parameters) const {
  const auto frames = static_cast<float>(totalFrameCount);
  const auto shareOf = [frames](int count) { return static_cast<float>(count) / frames; };

  parameters.Set("context", name);
  // Taken from the totals, not from the single rates: 90 frames in 2 seconds give 45.
  parameters.Set("avg_fps", frames / elapsedTime);
  parameters.Set("frame_count", frames);
  parameters.Set("very_slow_frame_rate", shareOf(verySlowFrameCount));
  parameters.Set("slow_frame_rate", shareOf(slowFrameCount));
  parameters.Set("regular_frame_rate", shareOf(regularFrameCount));
  parameters.Set("fast_frame_rate", shareOf(fastFrameCount));
}

}  // namespace Tarnic::GamePerformanceTracker
