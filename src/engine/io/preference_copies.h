#pragma once

#include <filesystem>
#include <memory>

#include "engine/io/preference_database.h"

namespace Engine {

/// The preferences that a start opens, and where their saves go.
struct OpenedPreferences {
  std::unique_ptr<PreferenceDatabase> database;
  PreferenceEntries entries;
  /// Where each save is copied: nothing while the store stands in for the database.
  std::filesystem::path spareFile;
  /// The line of saves that the first save begins: one that stands in for the database where the store does, and one
  /// of its own where a copy further along the database's line was set aside.
  PreferenceDatabase::NewLine newLine = PreferenceDatabase::NewLine::None;
};

/// Opens the database where it is sound: it is the save. Another copy takes its place only where it carried the
/// database's park on while it could not be read, and holds more saves since the two parted. Where the database is
/// missing or damaged, the spare takes over, then the copy set aside by an earlier start that holds the most saves; a
/// database that cannot be read is left for the player to mend, and that copy stands in for it in the spare's place.
/// Where no copy is sound, a new one is made. Each other copy that holds what the opened one does not, or that cannot
/// be used, is set aside with a line in the log, and only files under the names that a start gives are looked at. All
/// of it is decided before a file changes, and a start that cannot go on throws `IoError`: where the spare cannot be
/// read and may hold all that is saved, where the store can be read but not written, and where no new database can be
/// written.
[[nodiscard]] OpenedPreferences OpenPreferences(const std::filesystem::path& database,
                                                const std::filesystem::path& stagingFolder);

}  // namespace Engine
