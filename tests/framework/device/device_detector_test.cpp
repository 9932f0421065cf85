/*
 * Checks how a screen's size in pixels and its density decide between phone and tablet by the
 * length of the diagonal in inches.
 */
#include "framework/device/device_detector.h"

#include <gtest/gtest.h>

namespace Tarnic::Utils::DeviceDetector {
namespace {

TEST(DeviceDetector, ATabletIsAnythingAboveSixAndAHalfInches) {
  EXPECT_EQ(Measure(1080, 2340, 400), DEVICE_TYPE::PHONE);
  // The diagonal is about 2577 pixels, which is 6.4 inches at 400 per inch but 7.4 at 350.
  EXPECT_EQ(Measure(1080, 2340, 350), DEVICE_TYPE::TABLET);
  // The diagonal is 650 pixels, exactly 6.5 inches, and the limit itself still counts as a phone.
  EXPECT_EQ(Measure(250, 600, 100), DEVICE_TYPE::PHONE);
}

}  // namespace
}  // namespace Tarnic::Utils::DeviceDetector
