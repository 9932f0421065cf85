#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/economy/idle_feature_level.h"

namespace Vantoly {

/// A feature whose last level is bought is still `Unlocked`; ask `HasNextLevel`.
enum class IdleFeatureStatus { Locked = 0, Unlocked = 1, Maxed = 2 };

/// Something that the player buys level by level. It keeps the bought level in the local store, and cannot be copied:
/// everyone shares the designer asset's own.
class IdleFeature {
 public:
  static constexpr const char* unlockedLevelSaveKey = "IdleFeatureUnlockedLevelSave-";
  static constexpr int kNoLevel = -1;

  IdleFeature() = default;
  IdleFeature(IdleFeature&&) = default;
  IdleFeature& operator=(IdleFeature&&) = default;

  /// Forgets the cached level, so that the next read comes from the store.
  void Init() { _currentLevelIndex = kNoLevel; }

  /// The last bought level, or `kNoLevel`.
  [[nodiscard]] int CurrentLevelIndex() const;
  void SetCurrentLevelIndex(int index);
  [[nodiscard]] IdleFeatureStatus Status() const;
  [[nodiscard]] bool IsLocked() const { return Status() == IdleFeatureStatus::Locked; }
  [[nodiscard]] int LevelCount() const { return static_cast<int>(levels.size()); }

  [[nodiscard]] bool HasNextLevel() const { return GetNextLevelPrice() >= 0; }
  /// Whether there is a next level and `money` covers it.
  [[nodiscard]] bool CanAffordNextLevel(const Money& money) const;
  /// Takes the next level, if there is one, and reports it to analytics. Paying is the caller's business.
  bool UnlockNextLevel();

  /// -1 for a level that does not exist.
  [[nodiscard]] Money GetLevelPrice(int index) const;
  [[nodiscard]] Money GetNextLevelPrice() const { return GetLevelPrice(CurrentLevelIndex() + 1); }
  void SetLevelPrice(int index, const Money& price);
  /// Ignores a text that reads as a negative amount.
  void SetLevelPrice(int index, std::string_view text);

  /// These throw while the feature is locked.
  [[nodiscard]] const IdleFeatureLevel& GetCurrentLevel() const { return levels.at(CurrentLevelIndex()); }
  template <class T>
  [[nodiscard]] T GetCurrentLevelData(std::string_view name) const {
    return GetCurrentLevel().GetData<T>(name);
  }

  std::string id;
  std::string category;
  std::vector<IdleFeatureLevel> levels;
  JSON_FIELDS(id, category, levels)

 private:
  [[nodiscard]] bool HasLevel(int index) const { return index >= 0 && index < LevelCount(); }

  mutable int _currentLevelIndex = kNoLevel;
};

}  // namespace Vantoly
