#pragma once

#include <chrono>
#include <vector>

namespace Sdk {

/// The phone's vibration motor.
class Vibrator {
 public:
  virtual ~Vibrator() = default;

  virtual void Vibrate(std::chrono::milliseconds duration) = 0;
};

/// A desktop has no motor: this only records what it was asked for.
class StandInVibrator final : public Vibrator {
 public:
  void Vibrate(std::chrono::milliseconds duration) override { vibrations.push_back(duration); }

  std::vector<std::chrono::milliseconds> vibrations;
};

}  // namespace Sdk
