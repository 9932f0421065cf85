#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/http_transfer.h"

namespace Engine {

class Platform;

/// The one thread that runs every transfer. Internal to this folder: send through `WebRequest`.
class NetworkThread {
 public:
  using Completion = std::function<void(HttpResponse)>;

  NetworkThread();
  /// Drops the transfers that are still running.
  ~NetworkThread();

  /// Answers the transfer's id. `completion` is posted to the main thread, unless the transfer is aborted first.
  std::uint64_t Start(HttpRequest request, HttpReach reach, Completion completion);
  void Abort(std::uint64_t id);

 private:
  void Run();
  /// Starts the transfers that are newly wanted and drops those that no longer are. False once the thread is to end.
  bool FollowOrders();
  void DeliverFinished();
  void ReportInFlight() const;

  Platform& _platform;
  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi;
  std::map<std::uint64_t, std::unique_ptr<HttpTransfer>> _running;  // the thread's own

  std::mutex _mutex;
  std::uint64_t _lastId = 0;
  std::map<std::uint64_t, Completion> _wanted;
  std::map<std::uint64_t, std::unique_ptr<HttpTransfer>> _toStart;
  bool _isClosing = false;

  std::thread _thread;
};

}  // namespace Engine
