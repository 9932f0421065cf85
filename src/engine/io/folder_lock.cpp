/*
 * Makes the folder and holds an exclusive `flock` on a file in it through the returned descriptor.
 * The lock file stays behind afterwards, and its presence alone does not mean that the folder is
 * in use.
 */
#include "engine/io/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/io/files.h"

namespace Engine {

FileDescriptor LockFolder(const std::filesystem::path& folder, std::string_view role, std::string_view program) {
  Files::CreatePrivateFolder(folder);
  FileDescriptor lock(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
  // An existing lock file can open even where the folder takes no new files, so the folder is
  // checked too.
  if (!lock.IsOpen() || access(folder.c_str(), W_OK) != 0)
    ThrowLastIoError(fmt::format("write to the {}", role), folder);
  if (flock(lock.Number(), LOCK_EX | LOCK_NB) == 0) return lock;
  if (errno != EWOULDBLOCK) ThrowLastIoError(fmt::format("lock the {}", role), folder);
  throw FolderInUseError(fmt::format("The {} {} is in use by another running {}.", role, folder.string(), program));
}

}  // namespace Engine
