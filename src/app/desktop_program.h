#pragma once

namespace Vantoly {

/// What sets the staff program apart from the one that players get.
struct Edition {
  const char* programName = "vantoly";
  /// Adds the staff tools to the running runtime. Only the staff program has them.
  void (*installStaffTools)() = nullptr;
};

/// Runs the game in a window until it is closed, and answers the exit status.
[[nodiscard]] int RunOnDesktop(const Edition& edition, int argc, char** argv);

}  // namespace Vantoly
