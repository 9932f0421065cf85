/*
 * Makes file access fail on demand by lowering a process limit or a thread's capabilities, and
 * puts the old state back on destruction.
 */
#include "support/engine/disk_faults.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace Testing {

// By default `SIGXFSZ` ends the process. With it ignored, a write past the limit fails with an
// error instead.
FullDisk::FullDisk(rlim_t bytes) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &_limit);
  const rlimit full{bytes, _limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &_limit);
  std::signal(SIGXFSZ, _handler);
}

HeldToFileModes::HeldToFileModes() {
  if (geteuid() != 0) return;
  syscall(SYS_capget, &_header, _kept.data());
  std::array<__user_cap_data_struct, 2> held = _kept;
  // Only the effective set shrinks. The permitted set keeps both rights, which lets the destructor
  // raise them again.
  held[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
  syscall(SYS_capset, &_header, held.data());
}

HeldToFileModes::~HeldToFileModes() {
  if (geteuid() == 0) syscall(SYS_capset, &_header, _kept.data());
}

std::vector<std::string> HeldToFileModesCommand(std::vector<std::string> command) {
  if (geteuid() == 0)
    command.insert(command.begin(), {"setpriv", "--bounding-set=-dac_override,-dac_read_search", "--inh-caps=-all"});
  return command;
}

}  // namespace Testing
