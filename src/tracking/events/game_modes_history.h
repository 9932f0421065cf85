#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_fields.h"
#include "framework/prelude.h"

namespace Tarnic::Analytics {

/// The highest level won in one mode.
struct GameModeHistory {
  static constexpr int kNoLevel = -1;

  std::string name;
  int lastCleared = kNoLevel;

  JSON_FIELDS(name, lastCleared)
};

/// The best level of every mode. It is player data, and follows the player to another device.
struct GameModesHistory : std::enable_shared_from_this<GameModesHistory> {
  static constexpr std::string_view kCacheKey = "ArcadeGameEventsService.LastAvailableLevelByMode";

  std::vector<GameModeHistory> modes;

  /// The player-data store's live record; a missing or unreadable one is replaced by an empty one.
  [[nodiscard]] static std::shared_ptr<GameModesHistory> Instance();

  /// The mode's best level.
  [[nodiscard]] int StartGame(std::string_view mode) const;
  /// Stores a new best, and answers the best level from before this round.
  int EndGame(const std::string& mode, int level, bool hasWon);
  void Save();

  JSON_FIELDS(modes)
};

}  // namespace Tarnic::Analytics
