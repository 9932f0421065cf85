#pragma once

#include <sys/resource.h>

#include <linux/capability.h>

#include <array>
#include <string>
#include <vector>

namespace Testing {

/// While it exists, this process cannot write to a file beyond its first `bytes`.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes);
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();

 private:
  void (*_handler)(int);
  rlimit _limit{};
};

/// While it exists, root on this thread, which runs the game, is held to file modes as any player is. Its workers
/// only write, and a file's mode does not keep it from being replaced.
class HeldToFileModes {
 public:
  HeldToFileModes();
  HeldToFileModes(const HeldToFileModes&) = delete;
  HeldToFileModes& operator=(const HeldToFileModes&) = delete;
  ~HeldToFileModes();

 private:
  __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, 2> _kept{};
};

/// The command, run so that it is held to file modes even when started by root, which gives up the rights to pass them
/// first.
[[nodiscard]] std::vector<std::string> HeldToFileModesCommand(std::vector<std::string> command);

}  // namespace Testing
