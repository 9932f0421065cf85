#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/notifications/notification_centre.h"

namespace Sdk {

/// For as long as it lives, shows each notification at its time through a program that takes `notify-send`'s
/// arguments, where there is one. It has a thread of its own, because a minimised game runs no frames.
class DesktopNotifier {
 public:
  DesktopNotifier(std::string program, std::string appName, std::vector<Notification> notifications);

 private:
  using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

  void Run(const std::stop_token& stop);
  void Show(const Notification& notification, const std::stop_token& stop);
  /// False when it was stopped first.
  bool WaitUntil(Moment moment, const std::stop_token& stop);

  std::string _program;
  std::string _appName;
  std::vector<Notification> _notifications;
  std::mutex _mutex;
  std::condition_variable_any _stopped;
  /// Last, so that it ends before the rest.
  std::jthread _thread;
};

}  // namespace Sdk
