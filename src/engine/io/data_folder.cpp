#include "engine/io/data_folder.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/runtime.h"
#include "engine/data/guid.h"
#include "engine/data/text.h"
#include "engine/io/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// The system drops the lock with the process, however that ends.
FileDescriptor CreateAndLock(const fs::path& folder) {
  Files::CreatePrivateFolder(folder);
  FileDescriptor lock(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!lock.IsOpen() || access(folder.c_str(), W_OK) != 0) ThrowLastIoError("write to the data folder", folder);
  if (flock(lock.Number(), LOCK_EX | LOCK_NB) == 0) return lock;
  if (errno == EWOULDBLOCK) throw IoError("The data folder " + folder.string() + " is in use by another running game.");
  ThrowLastIoError("lock the data folder", folder);
}

fs::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && fs::path(value).is_absolute() ? value : "";
}

}  // namespace

DataFolder& DataFolder::Instance() { return Slot<DataFolder>(); }

fs::path DataFolder::DefaultPath(const std::string& name) {
  if (const fs::path data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / name;
  if (const fs::path home = FolderFromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / name;
  throw IoError("There is no place for the data folder: neither XDG_DATA_HOME nor HOME is set.");
}

DataFolder::DataFolder() : DataFolder(Runtime::Current().Config().dataDir) {}

DataFolder::DataFolder(fs::path path) : _path(std::move(path)), _lock(CreateAndLock(_path)) {
  Files::CreatePrivateFolder(StagingPath());
  Files::DeleteAllIn(StagingPath());
  _deviceId = LoadOrMakeDeviceId();
}

fs::path DataFolder::StagingPath() const { return _path / "staging"; }

std::string DataFolder::LoadOrMakeDeviceId() const {
  const fs::path file = _path / "device_id";
  std::string id(Text::Trim(Files::Read(file).value_or("")));
  if (id.empty()) {
    id = Guid::New().ToDigits();
    Files::WriteAtomically(file, id, StagingPath());
  }
  return id;
}

}  // namespace Engine
