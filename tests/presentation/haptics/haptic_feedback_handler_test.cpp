/*
 * Triggers one heavy impact and checks that the first request sets the handler up, while the
 * vibrator records nothing.
 */
#include "presentation/haptics/haptic_feedback_handler.h"

#include "sdk/vibrator.h"
#include "support/engine/engine_test.h"

namespace Tarnic::Haptics {
namespace {

using HapticFeedback = Testing::EngineTest;

TEST_F(HapticFeedback, RequestsSetTheHandlerUpAndLeaveTheDeviceStill) {
  // Checked before any request, since set-up happens with the first one.
  EXPECT_FALSE(HapticFeedbackHandler::FeedbackGeneratorsSetUp());
  HapticFeedbackHandler::Trigger(HapticFeedbackType::ImpactHeavy);
  EXPECT_TRUE(HapticFeedbackHandler::FeedbackGeneratorsSetUp());
  EXPECT_TRUE(Slot<Sdk::StandInVibrator>().vibrations.empty());
}

}  // namespace
}  // namespace Tarnic::Haptics
