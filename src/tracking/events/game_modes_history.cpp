/*
 * Finds a mode by a linear search on its name; a mode enters the list with its first recorded win.
 */
#include "tracking/events/game_modes_history.h"

#include <algorithm>

#include "backend/player_data/data_cache.h"
#include "framework/services/services_manager.h"

namespace Tarnic::Analytics {

using DataCacheNS::DataCache;

std::shared_ptr<GameModesHistory> GameModesHistory::Instance() {
  if (auto stored = GetService<DataCache>()->GetObject<GameModesHistory>(kCacheKey)) return stored;
  auto history = std::make_shared<GameModesHistory>();
  // Puts the new record into the store, so that later calls find it there.
  history->Save();
  return history;
}

int GameModesHistory::StartGame(std::string_view mode) const {
  const auto entry = std::ranges::find(modes, mode, &GameModeHistory::name);
  return entry == modes.end() ? GameModeHistory::kNoLevel : entry->lastCleared;
}

int GameModesHistory::EndGame(const std::string& mode, int level, bool hasWon) {
  const int previous = StartGame(mode);
  // With a best of 7, winning level 7 changes nothing; winning 8 stores 8 and still answers 7.
  if (!hasWon || level <= previous) return previous;

  auto entry = std::ranges::find(modes, mode, &GameModeHistory::name);
  if (entry == modes.end()) entry = modes.insert(entry, {.name = mode});
  entry->lastCleared = level;
  Save();
  return previous;
}

void GameModesHistory::Save() {
  // shared_from_this throws unless a shared_ptr already owns the record.
  GetService<DataCache>()->SetObject(kCacheKey, shared_from_this(), /*saveOnline=*/true);
}

}  // namespace Tarnic::Analytics
