/*
 * Sets up the folder a run writes to, in a fixed order: the lock is taken, then the staging folder
 * is made and emptied, then the device id is read or made. Emptying the staging folder before
 * holding the lock could delete files that another running game is about to rename into place.
 */
#include "engine/io/data_folder.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/data/guid.h"
#include "engine/data/text.h"
#include "engine/io/files.h"
#include "engine/io/folder_lock.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// An unset or relative value gives an empty path, which `DefaultPath` takes as a cue to try the
// next variable.
fs::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && fs::path(value).is_absolute() ? value : "";
}

bool IsDeviceId(std::string_view text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

DataFolder& DataFolder::Instance() { return Slot<DataFolder>(); }

fs::path DataFolder::DefaultPath(const std::string& name) {
  if (const fs::path data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / name;
  if (const fs::path home = FolderFromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / name;
  throw IoError("There is no place for the data folder: neither XDG_DATA_HOME nor HOME is set.");
}

DataFolder::DataFolder() : DataFolder(Runtime::Current().Config().dataDir) {}

// `_path` is declared before `_lock`, so it is already set when `LockFolder` reads it.
DataFolder::DataFolder(fs::path path) : _path(std::move(path)), _lock(LockFolder(_path, "data folder", "game")) {
  Files::CreatePrivateFolder(StagingPath());
  Files::DeleteAllIn(StagingPath());
  _deviceId = LoadOrMakeDeviceId();
}

fs::path DataFolder::StagingPath() const { return _path / "staging"; }

std::string DataFolder::LoadOrMakeDeviceId() const {
  const fs::path file = _path / "device_id";
  std::optional<std::string> kept;
  try {
    kept = Files::Read(file);
  } catch (const IoError& error) {
    // The id in it is still the device's, so the file waits for the player to mend it.
    Log::Error(std::string(error.what()) + ". It is left as it is, and the device has a new id until it is mended.");
    // This id is not written, so it lasts only as long as this object.
    return Guid::New().ToDigits();
  }
  if (kept && IsDeviceId(Text::Trim(*kept))) return std::string(Text::Trim(*kept));
  if (kept) Log::Error(file.string() + " is damaged, so the device gets a new id.");

  std::string id = Guid::New().ToDigits();
  // Needs the staging folder, which the constructor makes before it asks for the id.
  Files::WriteAtomically(file, id, StagingPath());
  return id;
}

}  // namespace Engine
