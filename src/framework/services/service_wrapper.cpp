/*
 * Runs one service's `AsyncInit` under a time-out and turns an answer, an exception or a time-out
 * into one stored response. `InitializeService` opens a completion source and starts
 * `RunAsyncInit`, which reports through `OnServiceInitialized`. The source is shared: callers that
 * arrive during a run await it too, and a reset settles it early and drops it.
 */
#include "framework/services/service_wrapper.h"

#include <fmt/format.h>

#include "engine/core/task_combinators.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::ServicesManagerNS {
namespace {

/// Whether the task ends within that many seconds of frames. The background has none, so a service is not failed for
/// time in which it could not run.
Task<bool> EndsWithin(OwnedBy, AnyTask task, int seconds) {
  // With a limit of 10 the loop wakes frame by frame until the deltas add up to 10 or the task
  // ends. A limit of 0 skips it, so only a task that is already done passes.
  for (double waited = 0; !task.IsDone() && waited < seconds; waited += Time::UnscaledDelta()) {
    co_await WhenAny(task, Delay(NextFrame()));
  }
  co_return task.IsDone();
}

}  // namespace

ServiceWrapper::ServiceWrapper(std::type_index type, Owner& service)
    : _type(type), _typeName(DottedTypeName(type)), _instance(service) {}

ServiceWrapper::ServiceWrapper(std::type_index type, std::unique_ptr<Owner> service) : ServiceWrapper(type, *service) {
  _ownedInstance = std::move(service);
}

Task<ServiceInitializationResponse> ServiceWrapper::InitializeService(int timeoutSeconds) {
  if (_initTsc && _status == ServiceStatus::IN_PROGRESS) {
    Log::Warning("[ServicesManager] Service warning: Trying to initialize this service more than once : " + _typeName);
    return _initTsc->GetTask();
  }

  // The task is taken before the run starts, because a reset from inside `AsyncInit` empties
  // `_initTsc`.
  const Task<ServiceInitializationResponse> response = _initTsc.emplace().GetTask();
  _status = ServiceStatus::IN_PROGRESS;
  _initStartTime = Time::Real();
  TasksExtensions::HandleBackgroundException(RunAsyncInit(timeoutSeconds));
  return response;
}

Task<> ServiceWrapper::RunAsyncInit(int timeoutSeconds) {
  try {
    const Task<ServiceInitializationResponse> init = dynamic_cast<IService&>(*_instance).AsyncInit();
    if (const auto* own = Instance<IServiceTimeoutOverride>()) timeoutSeconds = own->InitTimeoutDelay();

    if (timeoutSeconds < 0 || co_await EndsWithin(this, init, timeoutSeconds)) {
      OnServiceInitialized(co_await init);
      co_return;
    }
    Log::Error(fmt::format("[ServicesManager] Service error: Init timed out for service of type {} after ${} seconds.",
                           _typeName, timeoutSeconds));
    OnServiceInitialized(ServiceInitializationResponse::Timeout);
  } catch (...) {
    const std::string message = MessageOf(std::current_exception());
    Log::Error(fmt::format("[ServicesManager] Service had an uncaught error: {} - {}", _typeName, message));
    OnServiceInitialized({ServiceStatus::FAILURE, message});
  }
}

void ServiceWrapper::OnServiceInitialized(const ServiceInitializationResponse& response) {
  if (!_initTsc) return;  // its own AsyncInit had it reset
  // The state is stored before the result is set, so that a waiter resuming at once already sees
  // it.
  _initResponse = response;
  _status = response.Status();
  _initDuration = static_cast<float>(Time::Real() - _initStartTime);
  _initTsc->SetResult(response);
}

void ServiceWrapper::ResetService() {
  // The run is ended first, so that a late answer cannot overwrite the state cleared below.
  CancelTasks();
  // Settled before it is dropped, or those awaiting this run would never get an answer.
  if (_initTsc) _initTsc->SetResult(ServiceInitializationResponse::NotStarted);
  _initTsc.reset();
  _status = ServiceStatus::NOT_STARTED;
  _initResponse = ServiceInitializationResponse::NotStarted;
  if (IService* service = Instance()) service->ResetService();
}

ServiceTypeList ServiceWrapper::Dependencies() const {
  const auto* dependent = Instance<IServiceWithDependencies>();
  return dependent ? dependent->GetDependencyClasses() : ServiceTypeList();
}

}  // namespace Tarnic::ServicesManagerNS
