/*
 * Runs the HTTP server and the site behind it, and makes chosen requests fail on demand. A request
 * is recorded, held back while a fault says so, and then refused, spoilt or passed to the site.
 * One mutex guards the site, the faults and the record, so routes run one at a time and `Edit`
 * falls between two of them. The wait gives the mutex up, so faults can change while a request is
 * held.
 */
#include "local_backend/backend.h"

#include <algorithm>

#include "engine/data/text.h"
#include "engine/io/folder_lock.h"
#include "local_backend/routes/routes.h"

namespace LocalBackend {
namespace {

using namespace Engine;
using Delivery = HttpServer::Delivery;

constexpr std::size_t kRememberedRequests = 1000;
/// The clock may be a simulated one, which nobody can be woken by.
constexpr std::chrono::milliseconds kClockCheckInterval{2};

}  // namespace

Backend::Backend(const std::filesystem::path& stateDir, Clock clock, int port)
    : _folderLock(LockFolder(stateDir, "state folder", "back end")),
      _server(port),
      _site(stateDir, _server->Url(), std::move(clock)) {
  // The routes go in before serving starts, so no request meets a half-filled site.
  Edit(AddAllRoutes);
  _server->Serve([this](Request request) { return Serve(std::move(request)); });
}

Backend::~Backend() {
  {
    // The mutex is let go before the server is destroyed, since a held request needs it to wake
    // and leave `Serve`.
    const std::scoped_lock lock(_mutex);
    _isStopping = true;
  }
  _faultsChanged.notify_all();
  _server.reset();
}

void Backend::SetFault(std::string pathPiece, Fault fault, double delaySeconds) {
  const std::scoped_lock lock(_mutex);
  // Needs no notification: a held request looks its fault up again every 2 ms.
  _faults.Set(std::move(pathPiece), {fault, delaySeconds});
}

void Backend::ClearFaults() {
  const std::scoped_lock lock(_mutex);
  _faults.clear();
  _faultsChanged.notify_all();
}

std::vector<Request> Backend::Requests(std::string_view pathPiece) const {
  const std::scoped_lock lock(_mutex);
  std::vector<Request> requests;
  std::ranges::copy_if(_requests, std::back_inserter(requests),
                       [&](const Request& request) { return Text::Contains(request.path, pathPiece); });
  return requests;
}

void Backend::ForgetRequests() {
  const std::scoped_lock lock(_mutex);
  _requests.clear();
}

Json Backend::State(const std::string& name) {
  const std::scoped_lock lock(_mutex);
  return _site.State(name);
}

void Backend::Edit(const std::function<void(Site&)>& change) {
  const std::scoped_lock lock(_mutex);
  change(_site);
  _site.SaveState();
}

HttpServer::Answer Backend::Serve(Request request) {
  std::unique_lock lock(_mutex);
  // Recorded ahead of any fault, so refused requests are listed too. It is a copy, as the request
  // itself is moved into the site below.
  _requests.push_back(request);
  if (_requests.size() > kRememberedRequests) _requests.pop_front();

  const DateTime arrival = _site.Now();
  while (!_isStopping && IsHeldBack(request, arrival)) _faultsChanged.wait_for(lock, kClockCheckInterval);

  // Looked up afresh, since the wait may have ended because the fault was cleared or replaced.
  const std::optional<Fault> fault = [&] {
    const auto misbehaviour = MisbehaviourOf(request);
    return misbehaviour ? std::optional(misbehaviour->fault) : std::nullopt;
  }();
  if (_isStopping || fault == Fault::Refused) return {.delivery = Delivery::Nothing};
  if (fault == Fault::ServerError) return {{HttpStatus::kServerError, "<html><h1>Internal Server Error</h1></html>"}};
  if (fault == Fault::Garbage) return {{.body = "\x7f\xfe{]<<garbage>>\xff", .headers = {{"Date", "garbage"}}}};

  return {_site.Answer(std::move(request)), fault == Fault::CutShort ? Delivery::CutShort : Delivery::Whole};
}

std::optional<Backend::Misbehaviour> Backend::MisbehaviourOf(const Request& request) const {
  // When several pieces match, the first in the map's order wins.
  for (const auto& [pathPiece, misbehaviour] : _faults) {
    if (Text::Contains(request.path, pathPiece)) return misbehaviour;
  }
  return std::nullopt;
}

bool Backend::IsHeldBack(const Request& request, DateTime arrival) const {
  const auto misbehaviour = MisbehaviourOf(request);
  if (!misbehaviour) return false;
  // With a delay of 1, a request that came at 12:00:00 is held until the clock reads 12:00:01. A
  // simulated clock that stands still holds it for good.
  if (misbehaviour->fault == Fault::Slow) return _site.Now() < arrival.AddSeconds(misbehaviour->delaySeconds);
  return misbehaviour->fault == Fault::Silent;
}

}  // namespace LocalBackend
