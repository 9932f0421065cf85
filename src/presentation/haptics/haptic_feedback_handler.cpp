#include "presentation/haptics/haptic_feedback_handler.h"

#include "sdk/vibrator.h"

namespace Tarnic::Haptics::HapticFeedbackHandler {
namespace {

struct Device {
  Sdk::Vibrator* vibrator = nullptr;
};

}  // namespace

void Trigger(HapticFeedbackType /*feedbackHapticType*/) { Init(); }

void Init() {
  if (!FeedbackGeneratorsSetUp()) Slot<Device>().vibrator = &Slot<Sdk::StandInVibrator>();
}

bool FeedbackGeneratorsSetUp() { return Slot<Device>().vibrator != nullptr; }

}  // namespace Tarnic::Haptics::HapticFeedbackHandler
