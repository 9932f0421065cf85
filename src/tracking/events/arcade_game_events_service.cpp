/*
 * Turns the start and end of a round into analytics events. StartGame remembers the mode, level
 * and play time in _round; EndGame takes the elapsed time and the history entry from it, and the
 * context setter reads it to tag items. Both events pass through Send, which merges in the
 * caller's parameters.
 */
#include "tracking/events/arcade_game_events_service.h"

#include "framework/services/services_manager.h"
#include "tracking/events/game_modes_history.h"

namespace Tarnic::Analytics {
namespace {

using SessionTracker::SessionTrackerService;

// Sent when there is no skin name or death item, so that the property is present in the event all
// the same.
constexpr const char* kNone = "NONE";
constexpr int kFullCompletion = 100;

}  // namespace

ServiceTypeList ArcadeGameEventsService::GetDependencyClasses() const {
  return {typeid(AnalyticsService), typeid(SessionTrackerService)};
}

Task<ServiceInitializationResponse> ArcadeGameEventsService::AsyncInit() {
  _analytics = GetService<AnalyticsService>();
  _sessionTracker = GetService<SessionTrackerService>();
  _analytics->AddEventContextSetter("ArcadeGameEventsService", this,
                                    [this](AnalyticsObject& item) { SetEventContext(item); });
  co_return ServiceInitializationResponse::Success;
}

void ArcadeGameEventsService::StartGame(std::string modeName, int level, const ValueMap& customParameters) {
  StartGame(std::move(modeName), level, std::nullopt, customParameters);
}

void ArcadeGameEventsService::StartGame(std::string modeName, int level, const std::optional<std::string>& skinName,
                                        const ValueMap& customParameters) {
  // Has to come before the next line, which moves modeName away.
  const int lastCleared = GameModesHistory::Instance()->StartGame(modeName);
  // Set before the send, so that a context setter run for the start event sees the new round and
  // not the last one.
  _round = Round{std::move(modeName), level, _sessionTracker->GetTotalPlayTime()};
  Send(ANALYTICS_EVENT_GAME_STARTED,
       {{ANALYTICS_PROPERTY_SKIN_NAME, skinName.value_or(kNone)}, {ANALYTICS_PROPERTY_LAST_CLEARED, lastCleared}},
       customParameters);
}

void ArcadeGameEventsService::EndGameSuccess(float score, const ValueMap& customParameters) {
  EndGame(COMPLETION_STATUS::COMPLETE, score, std::nullopt, kFullCompletion, customParameters);
}

void ArcadeGameEventsService::EndGameFailed(const std::string& deathItem, int completionRate,
                                            const ValueMap& customParameters) {
  // A failed round has no score and reports -1.
  EndGame(COMPLETION_STATUS::FAIL, -1, deathItem, completionRate, customParameters);
}

void ArcadeGameEventsService::EndGame(COMPLETION_STATUS status, float score,
                                      const std::optional<std::string>& deathItem, int completionRate,
                                      const ValueMap& customParameters) {
  int elapsed = -1;
  int lastCleared = GameModeHistory::kNoLevel;
  if (_round) {
    // A round begun at 120 seconds of play and ended at 185 reports 65. The round is not cleared
    // here, so another end without a new start measures from 120 again.
    elapsed = _sessionTracker->GetTotalPlayTime() - _round->startTime;
    // Answers the best from before this round: with a best of 4, winning level 5 reports 4 here
    // and 5 at the next start.
    lastCleared =
        GameModesHistory::Instance()->EndGame(_round->mode, _round->level, status == COMPLETION_STATUS::COMPLETE);
  }
  Send(ANALYTICS_EVENT_GAME_ENDED,
       {{ANALYTICS_PROPERTY_SCORE, score},
        {ANALYTICS_PROPERTY_STATUS, status},
        {ANALYTICS_PROPERTY_DEATH_ITEM, deathItem.value_or(kNone)},
        {ANALYTICS_PROPERTY_COMPLETION, completionRate},
        {ANALYTICS_PROPERTY_TIME, static_cast<float>(elapsed)},
        {ANALYTICS_PROPERTY_LAST_CLEARED, lastCleared}},
       customParameters);
}

void ArcadeGameEventsService::Send(std::string eventName, ValueMap parameters, const ValueMap& customParameters) const {
  // The service's own values are in the map first, and TryAdd only fills in keys that are absent.
  for (const auto& [key, value] : customParameters) parameters.TryAdd(key, value);
  _analytics->SendEvent(std::move(eventName), DEFAULT_VALUE, parameters);
}

void ArcadeGameEventsService::SetEventContext(AnalyticsObject& item) const {
  if (!_round) return;
  if (!_round->mode.empty()) item.SetParameter(ANALYTICS_PROPERTY_MODE, _round->mode);
  // Level 0 is a real level and is sent; a negative one is left off.
  if (_round->level >= 0) item.SetParameter(ANALYTICS_PROPERTY_LEVEL, _round->level);
}

}  // namespace Tarnic::Analytics
