/*
 * Runs HTTP transfers on one thread through a curl multi handle. Callers change only the maps
 * under the mutex and then wake the thread, which takes up new transfers, drops unwanted ones,
 * lets curl work and posts the replies. An id stays in `_wanted` until its transfer is delivered
 * or aborted, so that map decides both whether a completion is posted and which count the platform
 * hears.
 */
#include "engine/net/network_thread.h"

#include <algorithm>

#include "engine/core/threads.h"
#include "engine/platform/platform.h"

namespace Engine {
namespace {

constexpr int kIdlePollMs = 60'000;

CURLM* NewMulti() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

CURLMcode DeleteMulti(CURLM* multi) {
  const CURLMcode code = curl_multi_cleanup(multi);
  curl_global_cleanup();
  return code;
}

}  // namespace

NetworkThread::NetworkThread()
    : _platform(GetPlatform()), _multi(NewMulti(), DeleteMulti), _thread(&NetworkThread::Run, this) {}

NetworkThread::~NetworkThread() {
  {
    const std::scoped_lock lock(_mutex);
    _isClosing = true;
    // With nothing wanted, the thread's last `FollowOrders` takes every handle out of the multi
    // handle before it ends the loop.
    _wanted.clear();
    ReportInFlight();
  }
  curl_multi_wakeup(_multi.get());
  _thread.join();
}

std::uint64_t NetworkThread::Start(HttpRequest request, HttpReach reach, Completion completion) {
  auto transfer = std::make_unique<HttpTransfer>(std::move(request), reach);
  const std::scoped_lock lock(_mutex);
  _toStart.emplace(++_lastId, std::move(transfer));
  _wanted.emplace(_lastId, std::move(completion));
  ReportInFlight();
  // A wake-up sent while the thread is not polling makes its next poll return at once, so no order
  // waits out the idle minute.
  curl_multi_wakeup(_multi.get());
  return _lastId;
}

void NetworkThread::Abort(std::uint64_t id) {
  const std::scoped_lock lock(_mutex);
  _wanted.erase(id);
  ReportInFlight();
  curl_multi_wakeup(_multi.get());
}

void NetworkThread::ReportInFlight() const { _platform.OnRequestsInFlight(static_cast<int>(_wanted.size())); }

void NetworkThread::Run() {
  while (FollowOrders()) {
    int active = 0;
    curl_multi_perform(_multi.get(), &active);
    DeliverFinished();
    curl_multi_poll(_multi.get(), nullptr, 0, kIdlePollMs, nullptr);
  }
}

bool NetworkThread::FollowOrders() {
  const std::scoped_lock lock(_mutex);
  // A transfer aborted before this point is added and then removed in the same pass, without
  // having run.
  for (const auto& [id, transfer] : _toStart) curl_multi_add_handle(_multi.get(), transfer->Handle());
  _running.merge(_toStart);
  std::erase_if(_running, [this](const auto& entry) {
    if (_wanted.contains(entry.first)) return false;
    curl_multi_remove_handle(_multi.get(), entry.second->Handle());
    return true;
  });
  return !_isClosing;
}

void NetworkThread::DeliverFinished() {
  int queued = 0;
  while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &queued)) {
    const auto finished =
        std::ranges::find(_running, message->easy_handle, [](const auto& entry) { return entry.second->Handle(); });
    HttpResponse response = finished->second->TakeResponse(message->data.result);

    const std::scoped_lock lock(_mutex);
    // Comes back empty if the transfer was aborted after the last `FollowOrders`; its reply is
    // then dropped.
    if (auto wanted = _wanted.extract(finished->first)) {
      // Posted before the count drops, so that a simulated clock cannot run ahead of the reply.
      Post([complete = std::move(wanted.mapped()), reply = std::move(response)]() mutable {
        complete(std::move(reply));
      });
      ReportInFlight();
    }
    // Removing the handle invalidates `message`, so its result is read first.
    curl_multi_remove_handle(_multi.get(), finished->second->Handle());
    _running.erase(finished);
  }
}

}  // namespace Engine
