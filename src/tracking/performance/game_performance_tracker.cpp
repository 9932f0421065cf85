/*
 * Counts frames into the current context and sends one event for each context that has something
 * to report. A scene object's component carries the engine's update, pause and quit calls to the
 * tracker. The current context is kept as an index, which stays valid when the vector grows; an
 * empty vector means that the tracker is not running.
 */
#include "tracking/performance/game_performance_tracker.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene_object.h"
#include "framework/services/services_manager.h"

namespace Tarnic::GamePerformanceTracker {
namespace {

using Analytics::AnalyticsService;

constexpr int kDefaultCacheSize = 10;
constexpr int kMaxReservedCacheSize = 1000;

/// Passes the engine's steps on to the tracker.
class Updater final : public Component {
 public:
  explicit Updater(GamePerformanceTracker& tracker) : _gpt(&tracker) {}

 private:
  void OnCreate() override { Object().KeepAcrossLoads(); }
  void Update() override { _gpt->OnUpdate(Time::UnscaledDelta()); }
  void OnApplicationPause(bool isPaused) override { _gpt->OnApplicationPause(isPaused); }
  void OnApplicationQuit() override { _gpt->OnApplicationQuit(); }

  Ref<GamePerformanceTracker> _gpt;
};

}  // namespace

GamePerformanceTracker::GamePerformanceTracker() {
  const int lastSize = Preferences::Instance().GetInt(CONTEXT_CACHE_SIZE_KEY, kDefaultCacheSize);
  // Makes room for as many contexts as the last quit counted. The clamp matters because a negative
  // number would turn into a huge size.
  _contextCache.reserve(std::clamp(lastSize, 0, kMaxReservedCacheSize));
}

ServiceTypeList GamePerformanceTracker::GetDependencyClasses() const { return {typeid(AnalyticsService)}; }

Task<ServiceInitializationResponse> GamePerformanceTracker::AsyncInit() {
  _config = GamePerformanceTrackerConfig::Instance();
  // Failing before the updater exists means that OnUpdate is not driven without an interval to
  // read.
  if (!_config) co_return ServiceInitializationResponse::Failure;

  _analytics = GetService<AnalyticsService>();
  _updater = &SceneObject::Create("GamePerformanceTracker").Add<Updater>(*this);
  // Gives _currentContext an entry to point to before the first frame is counted.
  SetNewContext(DEFAULT_CONTEXT);
  co_return ServiceInitializationResponse::Success;
}

void GamePerformanceTracker::ResetService() {
  // Comes before the clear, which would drop the frames counted since the last report.
  SendEvents();
  _contextCache.clear();
  if (_updater) _updater->Object().Destroy();
}

void GamePerformanceTracker::SetNewContext(std::string_view name) {
  // For an unknown name the search ends at the size of the vector, which is the index that the new
  // entry then gets: with 3 contexts, 3.
  _currentContext = std::ranges::find(_contextCache, name, &Context::name) - _contextCache.begin();
  if (_currentContext == _contextCache.size()) _contextCache.push_back({.name = std::string(name)});
}

void GamePerformanceTracker::OnUpdate(float frameSeconds) {
  if (_contextCache.empty()) return;  // the updater outlasts a reset until the end of the frame

  _contextCache[_currentContext].RegisterFrame(frameSeconds);
  // One clock runs for all contexts, so switching between them does not put off the report.
  _elapsedTimeSinceLastSendEvents += frameSeconds;
  if (_elapsedTimeSinceLastSendEvents >= static_cast<float>(_config->sendEventsInterval)) SendEvents();
}

void GamePerformanceTracker::OnApplicationPause(bool isPaused) {
  if (isPaused) SendEvents();
}

void GamePerformanceTracker::OnApplicationQuit() {
  SendEvents();
  Preferences::Instance().SetInt(CONTEXT_CACHE_SIZE_KEY, SaturatingCast<int>(_contextCache.size()));
  Preferences::Instance().Save();
}

bool GamePerformanceTracker::ShouldContextBeTracked(const Context& context) {
  // Both are divisors in FillAnalyticsDictionary; a context with only zero-length frames has a
  // count but no time.
  return context.totalFrameCount > 0 && context.elapsedTime > 0;
}

std::string GamePerformanceTracker::GetTrackingData(const ValueMap& parameters) {
  std::string text;
  for (const auto& [key, value] : parameters) text += key + ": " + value.ToString() + "\n";
  return text;
}

void GamePerformanceTracker::SendEvents() {
  const std::vector<Context> measured = _contextCache;  // a copy: a listener may add a context
  // Resetting before the sends keeps a listener that calls SendEvents from reporting the same
  // frames twice. The entries keep their names and places, so _currentContext still fits.
  std::ranges::for_each(_contextCache, &Context::Reset);
  _elapsedTimeSinceLastSendEvents = 0;

  for (const Context& context : measured) {
    if (ShouldContextBeTracked(context)) TrackEvent(context);
  }
}

void GamePerformanceTracker::TrackEvent(const Context& context) const {
  ValueMap parameters;
  context.FillAnalyticsDictionary(parameters);
  _analytics->SendEvent(std::string(EVENT_NAME), Analytics::DEFAULT_VALUE, parameters);
}

}  // namespace Tarnic::GamePerformanceTracker
