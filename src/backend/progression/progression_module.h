#pragma once

#include <string>
#include <string_view>

#include "engine/data/json_fields.h"
#include "framework/prelude.h"

namespace Tarnic::Progression {

/// One module of a game's progression, saved as one JSON text under its own key. A subclass lists its fields and calls
/// `Save` after every change.
class AGameProgression {
 public:
  virtual ~AGameProgression() = default;

  /// Its key in the store.
  [[nodiscard]] virtual std::string SaveName() const = 0;
  /// Follows loading, with the stored text, when the application's version has changed.
  virtual void Migrate(std::string_view /*data*/) {}
  /// Also clears the dirty mark.
  [[nodiscard]] virtual std::string GetSerializedData();
  /// Fields that the text lacks stay as they are. Throws `JsonError` for a text that is not a JSON object.
  virtual void LoadData(std::string_view data);
  virtual void ResetData() = 0;
  /// What the default `GetSerializedData` and `LoadData` write and read.
  virtual void ListFields(FieldList& /*fields*/) {}

  [[nodiscard]] bool IsDirty() const { return _dirty; }
  [[nodiscard]] bool IsLocked() const { return _savesLocked; }
  void LockSaves() { _savesLocked = true; }
  /// Also marks the module dirty, since it may have changed meanwhile.
  void UnlockSaves();
  /// Notes a change, for the next save to write.
  void Save() { _dirty = !_savesLocked; }

  void Load(std::string_view data);
  void LoadAndMigrate(std::string_view data);
  void Reset();

 private:
  bool _dirty = false;
  bool _savesLocked = false;
};

}  // namespace Tarnic::Progression
