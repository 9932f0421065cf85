/*
 * Counts calls that can block, by defining C library functions under their own names. Each
 * definition hands its arguments to CountAndCall, which adds one to the tally for the calling
 * thread and then calls the library's function. The tallies are global, so a new BlockingCalls
 * also sets back the counts of an earlier one.
 */
#include "support/blocking_calls.h"

#include <dlfcn.h>
#include <netdb.h>
#include <poll.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

namespace Bench {
namespace {

struct Tally {
  std::atomic<int> onMainThread;
  std::atomic<int> onOthers;
};

Tally syncs;
Tally networkCalls;

template <auto& Function, class... Arguments>
auto CountAndCall(Tally& tally, const char* name, Arguments... arguments) {
  // RTLD_NEXT skips this program's own definition, which would otherwise call itself without end.
  // Each Function has its own static, so its lookup runs once.
  static const auto original = reinterpret_cast<decltype(&Function)>(dlsym(RTLD_NEXT, name));
  // On Linux the main thread's id equals the process id. Counting before the call leaves errno as
  // the original set it.
  ++(gettid() == getpid() ? tally.onMainThread : tally.onOthers);
  return original(arguments...);
}

}  // namespace

BlockingCalls::BlockingCalls() {
  for (Tally* tally : {&syncs, &networkCalls}) tally->onMainThread = tally->onOthers = 0;
}

void BlockingCalls::Report(benchmark::State& state) const {
  state.counters["main_syncs"] = syncs.onMainThread.load();
  state.counters["other_syncs"] = syncs.onOthers.load();
  state.counters["main_network_calls"] = networkCalls.onMainThread.load();
  state.counters["other_network_calls"] = networkCalls.onOthers.load();
}

}  // namespace Bench

using Bench::CountAndCall;
using Bench::networkCalls;
using Bench::syncs;

extern "C" {

int fsync(int file) { return CountAndCall<fsync>(syncs, __func__, file); }
int fdatasync(int file) { return CountAndCall<fdatasync>(syncs, __func__, file); }

// Not `send`: that is also how the main thread wakes the network thread, without waiting.
int getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** found) {
  return CountAndCall<getaddrinfo>(networkCalls, __func__, host, service, hints, found);
}
int connect(int socket, const sockaddr* address, socklen_t size) {
  return CountAndCall<connect>(networkCalls, __func__, socket, address, size);
}
ssize_t recv(int socket, void* bytes, size_t size, int flags) {
  return CountAndCall<recv>(networkCalls, __func__, socket, bytes, size, flags);
}
// The tally is of calls, not of time waited: a timeout of 0 adds one too.
int poll(pollfd* files, nfds_t count, int timeout) {
  return CountAndCall<poll>(networkCalls, __func__, files, count, timeout);
}
int select(int count, fd_set* reading, fd_set* writing, fd_set* failing, timeval* timeout) {
  return CountAndCall<select>(networkCalls, __func__, count, reading, writing, failing, timeout);
}
}
