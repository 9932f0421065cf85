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
  /// Whether what is saved goes its own way from the database, which it stands in for.
  bool standsIn = false;
};

/// Opens the copy of the preferences that holds the most saves, among the database, its spare, and every copy that an
/// earlier start set aside beside them, and puts it in the database's place with a spare beside it. A database that
/// cannot be read is left for the player to mend, and the spare stands in for it; where no copy is sound, a new one is
/// made. Each other copy that holds saves that the opened one lacks, or that cannot be used, is set aside, with a line
/// in the log. All of it is decided before a file changes, and a start that cannot go on throws `IoError`: where the
/// spare cannot be read and may hold all that is saved, or where the store can be read but not written.
[[nodiscard]] OpenedPreferences OpenPreferences(const std::filesystem::path& database,
                                                const std::filesystem::path& stagingFolder);

}  // namespace Engine
