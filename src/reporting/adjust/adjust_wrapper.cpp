/*
 * Starts the attribution SDK once and passes calls to it through the main thread executor. `Init`
 * keeps a single `Start` task, which creates the SDK's component, starts the SDK and polls until
 * it is enabled. Tracking calls go through `QueueOnceStarted`, which waits for that task before
 * queuing, while session parameters and the release of the first packages are queued directly.
 */
#include "reporting/adjust/adjust_wrapper.h"

#include "engine/core/waits.h"
#include "engine/scene/scene_object.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::Analytics {
namespace {

constexpr Wait kPollInterval = RealSeconds(0.25);

/// The SDK outlives the wrappers, of which each start of the services makes a new one.
struct SdkState {
  bool wasInitializedOnce = false;
};

}  // namespace

AdjustWrapper::AdjustWrapper(Sdk::AdjustConfig config, MainThreadExecutor& executor, AnalyticsService& analytics)
    : _config(std::move(config)), _executor(executor), _analytics(analytics) {}

Task<> AdjustWrapper::Init() {
  if (!_start) _start = Start();
  return *_start;
}

Task<bool> AdjustWrapper::IsInitialized() {
  co_await NextUpdate();
  co_return Sdk::GetAdjust().IsEnabled();
}

Task<bool> AdjustWrapper::AddSessionCallbackParameter(std::string key, std::string value) {
  Queue([key, value](Sdk::Adjust& sdk) { sdk.AddSessionCallbackParameter(key, value); });
  // This wait is queued behind the call above, so the call has had its turn when the method
  // returns.
  co_await NextUpdate();
  co_return true;
}

void AdjustWrapper::SendFirstPackages() { Queue(&Sdk::Adjust::SendFirstPackages); }

Task<std::string> AdjustWrapper::GetAdid() {
  co_await Init();
  // `Init` may have ended long ago, so the SDK is read in an update of its own.
  co_await NextUpdate();
  co_return Sdk::GetAdjust().GetAdid();
}

void AdjustWrapper::RemoveSessionCallbackParameter(std::string key) {
  // Nobody awaits the result, so an error from the start goes to the background handler. The key
  // is moved into the call because the call runs after this method has returned.
  TasksExtensions::HandleBackgroundException(
      QueueOnceStarted([key = std::move(key)](Sdk::Adjust& sdk) { sdk.RemoveSessionCallbackParameter(key); }));
}

void AdjustWrapper::TrackAdRevenue(Sdk::AdjustAdRevenue adRevenue) {
  TasksExtensions::HandleBackgroundException(
      QueueOnceStarted([adRevenue = std::move(adRevenue)](Sdk::Adjust& sdk) { sdk.TrackAdRevenue(adRevenue); }));
}

void AdjustWrapper::TrackEvent(std::string eventToken) {
  TasksExtensions::HandleBackgroundException(
      QueueOnceStarted([eventToken = std::move(eventToken)](Sdk::Adjust& sdk) { sdk.TrackEvent(eventToken); }));
}

Task<> AdjustWrapper::Start() {
  // When the services start again, a new wrapper meets an SDK that is already running and must not
  // create a second host object. Before the first start the flag is false and the SDK is not even
  // asked.
  if (Slot<SdkState>().wasInitializedOnce && co_await IsInitialized()) co_return;

  co_await NextUpdate();
  InitializeOnMainThread();
  co_await WaitForInitialization();
}

void AdjustWrapper::InitializeOnMainThread() {
  SceneObject& host = SceneObject::Create("Adjust");
  host.SetActive(false);  // or the component would wake before it is told not to start the SDK itself
  host.Add<Sdk::AdjustComponent>().startManually = true;
  host.SetActive(true);
  host.KeepAcrossLoads();

  Sdk::GetAdjust().Start(_config);
  Slot<SdkState>().wasInitializedOnce = true;
  _analytics->SendEvent("triggered_adjust_start");
}

Task<> AdjustWrapper::WaitForInitialization() {
  do {
    // The first look comes after a quarter of a second. Until the loop ends, everything that goes
    // through `QueueOnceStarted` is held back.
    co_await kPollInterval;
  } while (!co_await IsInitialized());
}

void AdjustWrapper::Queue(Call call) {
  // An exception would cost everyone else in the executor's queue their turn.
  _executor->ExecuteInUpdate([call = std::move(call)] { Guarded([&] { call(Sdk::GetAdjust()); }); });
}

Task<> AdjustWrapper::QueueOnceStarted(Call call) {
  // If the start fails, its error leaves here and the call is never queued.
  co_await Init();
  Queue(std::move(call));
}

}  // namespace Tarnic::Analytics
