#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine/test_device.h"

namespace Testing {

/// A test with a running runtime. It fails on any logged error that it did not take with `log.TakeErrors()`.
/// The runtime quits in `TearDown`, while the members of a derived fixture still exist.
class EngineTest : public ::testing::Test, public TestDevice {
 protected:
  void TearDown() override {
    Quit();
    EXPECT_THAT(log.TakeErrors(), ::testing::IsEmpty());
  }
};

}  // namespace Testing
