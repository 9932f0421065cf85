/*
 * A thread sorts the notifications by time, sleeps until each is due and starts the given program
 * to show it. Both the sleep and the wait for the program end early on a stop request, which the
 * `std::jthread` makes on destruction before it joins, so destroying the notifier does not wait
 * for the remaining schedule.
 */
#include "sdk/notifications/desktop_notifier.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <utility>

namespace Sdk {
namespace {

using namespace std::chrono_literals;

auto Now() { return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()); }

/// Without a shell, since the texts may come from the remote settings.
std::optional<pid_t> Start(std::vector<std::string> arguments) {
  // These point into the strings of `arguments`, which must not change before the spawn. The null
  // pointer marks the end of the list, as `posix_spawnp` requires.
  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, pointers.front(), nullptr, nullptr, pointers.data(), environ) != 0) return std::nullopt;
  return child;
}

}  // namespace

DesktopNotifier::DesktopNotifier(std::string program, std::string appName, std::vector<Notification> notifications)
    : _program(std::move(program)),
      _appName(std::move(appName)),
      _notifications(std::move(notifications)),
      _thread([this](const std::stop_token& stop) { Run(stop); }) {}

void DesktopNotifier::Run(const std::stop_token& stop) {
  std::ranges::sort(_notifications, {}, &Notification::fireUnixMilliseconds);
  for (const Notification& notification : _notifications) {
    // A time that has already passed needs no wait, so its notification is shown at once.
    if (!WaitUntil(Moment(std::chrono::milliseconds(notification.fireUnixMilliseconds)), stop)) return;
    Show(notification, stop);
  }
}

void DesktopNotifier::Show(const Notification& notification, const std::stop_token& stop) {
  // The `--` ends the options, so a title that begins with a dash is still taken as text.
  const auto child = Start({_program, "--app-name=" + _appName, "--", notification.title, notification.text});
  // `waitpid` with `WNOHANG` gives 0 while the program runs; once it has ended, the same call
  // collects it, so no zombie is left.
  while (child && waitpid(*child, nullptr, WNOHANG) == 0) {
    if (WaitUntil(Now() + 50ms, stop)) continue;
    kill(*child, SIGKILL);  // one that hangs must not hold up the game's return
    // Collects the killed process, which would otherwise remain as a zombie.
    waitpid(*child, nullptr, 0);
    return;
  }
}

bool DesktopNotifier::WaitUntil(Moment moment, const std::stop_token& stop) {
  // The mutex guards no data; the condition variable needs it to wait. As the predicate is always
  // false, a wait ends only by a stop or its time limit. A moment 60 hours away takes steps of 24,
  // 24 and 12 hours.
  std::unique_lock lock(_mutex);
  while (!stop.stop_requested() && Now() < moment) {
    // In steps, since a date centuries away does not fit the clock's nanoseconds.
    _stopped.wait_until(lock, stop, std::min(moment, Now() + 24h), [] { return false; });
  }
  return !stop.stop_requested();
}

}  // namespace Sdk
