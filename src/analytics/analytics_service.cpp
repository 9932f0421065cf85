/*
 * Takes analytics items from any thread, moves them to the main thread and puts them into the
 * queue of their kind. A queue stores an item, waits in WaitToBeReadyToProcess, has NormalizeEvent
 * add the context and then calls back a trigger that raises the signal. The wait depends on the
 * start of the services, the focus and the locks, which this class tracks. AsyncInit has to create
 * the queues before anything can be sent.
 */
#include "analytics/analytics_service.h"

#include <utility>

#include "analytics/controllers/events_controller.h"
#include "analytics/controllers/user_properties_controller.h"
#include "analytics/session_events.h"
#include "engine/core/task_combinators.h"
#include "engine/core/threads.h"
#include "framework/logging/tarn_log.h"
#include "framework/services/services_manager_events.h"
#include "framework/staff/tarnicer_checker.h"

namespace Tarnic::Analytics {
namespace {

using DataCacheLocalNS::DataCacheLocal;
namespace SessionEvents = SessionEventsNS::SessionEvents;

struct ParameterPools {
  Pooling::DictPool<std::string, Value> dictionaries{64, 32};
  Pooling::ListPool<AnalyticsAttribute> lists{64, 32};
};

// Empties the slot before completing the source, so code that resumes from SetResult can already
// put a new one there. An empty slot is left alone.
void Release(std::optional<TaskCompletionSource<>>& signal) {
  if (signal) std::exchange(signal, std::nullopt)->SetResult();
}

}  // namespace

struct AnalyticsService::Queues {
  Queues(AnalyticsService& hub, DataCacheLocal& store)
      : userEvents(hub, store, PENDING_USER_EVENTS_CACHE_KEY),
        adRevenueEvents(hub, store, PENDING_AD_EVENTS_CACHE_KEY),
        conversionEvents(hub, store, PENDING_CONVERSION_EVENTS_CACHE_KEY),
        userProperties(hub, store, PENDING_USER_PROPERTIES_CACHE_KEY) {}

  Controllers::UserEventsController userEvents;
  Controllers::AdRevenueEventsController adRevenueEvents;
  Controllers::ConversionEventsController conversionEvents;
  Controllers::UserPropertiesController userProperties;
};

Pooling::DictPool<std::string, Value>& AnalyticsService::ParamDictPool() { return Slot<ParameterPools>().dictionaries; }
Pooling::ListPool<AnalyticsAttribute>& AnalyticsService::ParamListPool() { return Slot<ParameterPools>().lists; }

AnalyticsService::AnalyticsService() = default;
AnalyticsService::~AnalyticsService() = default;

ServiceTypeList AnalyticsService::GetDependencyClasses() const { return {typeid(DataCacheLocal)}; }

Task<ServiceInitializationResponse> AnalyticsService::AsyncInit() {
  // The queues of an earlier start go, and their waits with them, so that each stored item is raised only once.
  _queues = std::make_unique<Queues>(*this, DataCache());
  // None of these sends is awaited, because their items may have to wait until the services
  // manager reports the end of its start.
  _queues->userEvents.SendStored();
  _queues->adRevenueEvents.SendStored();
  _queues->conversionEvents.SendStored();
  TasksExtensions::HandleBackgroundException(_queues->userProperties.TriggerUserPropertyOnceWhenReady());

  SessionEvents::OnFocusChanged().AddUnique(this, &AnalyticsService::OnFocusChanged);
  SessionEvents::OnSessionRestart().AddUnique(this, &AnalyticsService::OnSessionRestart);
  ServicesManagerEvents::OnServicesInitialized().Add(this, &AnalyticsService::OnServicesStarted);
  ServicesManagerEvents::OnServicesInitializationFailed().Add(this, &AnalyticsService::OnServicesStarted);

  // Needs the queues made above, since Dispatch drops an item when there are none.
  OnSessionRestart("game launched");
  SetUserProperty("is_tarnicer", TarnicerChecker::IsTarnicer());
  co_return ServiceInitializationResponse::Success;
}

void AnalyticsService::ResetService() {
  SessionEvents::OnFocusChanged().RemoveAll(this);
  SessionEvents::OnSessionRestart().RemoveAll(this);
  ServicesManagerEvents::OnServicesInitialized().RemoveAll(this);
  ServicesManagerEvents::OnServicesInitializationFailed().RemoveAll(this);
  _eventContextSetters.clear();
  _locks.clear();
  // Makes items wait again for the next start. A source that is still pending is kept, because
  // earlier waits hang on it.
  if (!_waitForServicesManagerInit) _waitForServicesManagerInit.emplace();
}

void AnalyticsService::SendEvent(std::string eventName, float value, const ValueMap& parameters) {
  // Made before Dispatch, because on another thread the send runs later, when the caller's
  // parameters may be gone.
  const std::shared_ptr item = UserEvent::GetOne(std::move(eventName), value, parameters);
  Dispatch([item](Queues& queues) { return queues.userEvents.Send(item); });
}

void AnalyticsService::SendAdEvent(AdRevenue ad, const ValueMap& parameters) {
  const std::shared_ptr item = AdRevenueEvent::GetOne(std::move(ad), parameters);
  Dispatch([item](Queues& queues) { return queues.adRevenueEvents.Send(item); });
}

void AnalyticsService::SendConversionEvent(std::string adjustEventToken, std::string eventName,
                                           const ValueMap& parameters) {
  const std::shared_ptr item = ConversionEvent::GetOne(std::move(adjustEventToken), std::move(eventName), parameters);
  Dispatch([item](Queues& queues) { return queues.conversionEvents.Send(item); });
}

void AnalyticsService::SetUserProperty(std::string propertyName, Value propertyValue) {
  Dispatch([name = std::move(propertyName), value = std::move(propertyValue)](Queues& queues) {
    return queues.userProperties.Send(name, value);
  });
}

void AnalyticsService::AddEventContextSetter(std::string setterKey, const Owner* owner, ContextSetter contextSetter) {
  _eventContextSetters.Set(std::move(setterKey), {owner, std::move(contextSetter)});
}

AnalyticsService::Lock AnalyticsService::AddLock() {
  Lock lock;
  _locks.push_back(lock.GetTask());
  return lock;
}

void AnalyticsService::RemoveLock(const Lock& lock) {
  // The lock leaves the list before it completes, so a wait that resumes does not find it there
  // again.
  std::erase(_locks, AnyTask(lock.GetTask()));
  lock.SetResult(true);
}

// With the services started and the focus on or still unknown, this completes at once, whatever
// locks there are. An item sent out of focus waits for the focus and then for the locks. After the
// locks it starts over, since the focus may have been lost again meanwhile.
Task<> AnalyticsService::WaitToBeReadyToProcess() {
  while (true) {
    if (_waitForServicesManagerInit) co_await _waitForServicesManagerInit->GetTask();
    if (_lastFocusState != FOCUS_STATE::OFF) co_return;

    // All waiting items share this source, so one return of the focus releases them together.
    if (!_waitForFocusTcs) _waitForFocusTcs.emplace();
    co_await _waitForFocusTcs->GetTask();
    if (_locks.empty()) co_return;
    co_await WhenAll(_locks);
  }
}

// The queues skip this for an item that is already normalized, so one restored from the store does
// not get its context twice.
void AnalyticsService::NormalizeEvent(AnalyticsObject& item) const {
  for (const OwnedSetter& setter : _eventContextSetters.Values()) {  // a copy: a setter may add another
    // A setter whose owner has gone stays in the map but is passed over.
    if (setter.owner) setter.set(item);
  }
  item.Normalize();
}

DataCacheLocal& AnalyticsService::DataCache() {
  if (!_dataCacheLocal) _dataCacheLocal = GetService<DataCacheLocal>();
  return *_dataCacheLocal;
}

void AnalyticsService::Dispatch(std::function<Task<>(Queues&)> send) {
  // The posted call comes through here again, so the queues are only touched on the main thread.
  if (!IsMainThread()) return Post(this, [this, send = std::move(send)] { Dispatch(send); });
  if (!_queues) return TarnLog::Error("An analytics item was sent before the AnalyticsService started.");
  // The send itself may throw before there is a task, and the task may fail later; each case has
  // its own handler.
  Guarded([&] { TasksExtensions::HandleBackgroundException(send(*_queues)); });
}

// Bound to both the success and the failure of the start, so a failed start does not hold items
// back for good.
void AnalyticsService::OnServicesStarted() { Release(_waitForServicesManagerInit); }

void AnalyticsService::OnFocusChanged(bool focusIsOn) {
  // Set before the event is sent: "gain_focus" finds the focus on and need not wait for it, while
  // "lose_focus" finds it off and stays in the store until the focus returns.
  _lastFocusState = focusIsOn ? FOCUS_STATE::ON : FOCUS_STATE::OFF;
  if (focusIsOn) Release(_waitForFocusTcs);
  SendEvent(focusIsOn ? "gain_focus" : "lose_focus");
}

void AnalyticsService::OnSessionRestart(const std::string& reason) {
  SendEvent("session_start", DEFAULT_VALUE, {{"session_start_reason", reason}});
}

}  // namespace Tarnic::Analytics
