/*
 * Reads, replaces, appends to and deletes files through system calls, turning failures into
 * `IoError`. A replacement goes through `StagedFile`: the constructor writes and syncs a temporary
 * file, `PutInPlace` renames it over the target, and the destructor removes it if that never
 * happened. A non-empty `_staged` means that there is still a temporary file to remove.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/io/file_descriptor.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChunkBytes = 16384;

// One `write` may take only part: with 4 of 10 bytes written, the next round offers the other 6.
// On false, `errno` still holds the cause for the caller.
bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// Makes a rename durable. Some file systems cannot sync a folder; the file is in place all the same.
void SyncFolder(const fs::path& folder) {
  const FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened.IsOpen()) fsync(opened.Number());
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
  const FileDescriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!opened.IsOpen()) {
    // ENOTDIR means that a parent in the path is a file, so the file cannot exist either.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    ThrowLastIoError("read", file);
  }
  std::string bytes;
  std::array<char, kChunkBytes> chunk{};
  // Only 0, the end of the file, stops the loop; -1 enters it, and an interrupted read is tried
  // again.
  while (const ssize_t count = read(opened.Number(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) ThrowLastIoError("read", file);
    if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

void WriteAtomically(const fs::path& file, std::string_view bytes, const fs::path& stagingFolder) {
  StagedFile(file, bytes, stagingFolder).PutInPlace();
}

StagedFile::StagedFile(fs::path file, std::string_view bytes, const fs::path& stagingFolder) : _file(std::move(file)) {
  const fs::path folder = _file.has_parent_path() ? _file.parent_path() : ".";
  _staged = (stagingFolder.empty() ? folder : stagingFolder) / ".staged-XXXXXX";
  // `mkostemp` writes the name it picks over the X's in `_staged` and makes the file owner-only,
  // which the rename keeps.
  const FileDescriptor opened(mkostemp(_staged.data(), O_CLOEXEC));
  if (!opened.IsOpen()) ThrowLastIoError("write", _file);
  if (!WriteAll(opened, bytes) || fsync(opened.Number()) != 0) {
    // The destructor does not run when a constructor throws, so the file is removed here, and
    // `unlink` may change `errno`.
    const int cause = errno;
    unlink(std::exchange(_staged, {}).c_str());
    errno = cause;
    ThrowLastIoError("write", _file);
  }
}

// The source's name is emptied so that its destructor does not delete the file that this one now
// owns.
StagedFile::StagedFile(StagedFile&& other) noexcept
    : _file(std::move(other._file)), _staged(std::exchange(other._staged, {})) {}

StagedFile::~StagedFile() {
  if (!_staged.empty()) unlink(_staged.c_str());
}

void StagedFile::PutInPlace() && {
  // When this throws, `_staged` keeps its name and the destructor deletes the file.
  if (std::rename(_staged.c_str(), _file.c_str()) != 0) ThrowLastIoError("write", _file);
  _staged.clear();
  SyncFolder(_file.has_parent_path() ? _file.parent_path() : ".");
}

void Append(const fs::path& file, std::string_view bytes) {
  const FileDescriptor opened(open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!opened.IsOpen() || !WriteAll(opened, bytes)) ThrowLastIoError("write", file);
}

void Delete(const fs::path& file) {
  if (unlink(file.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) ThrowLastIoError("delete", file);
}

void DeleteAllIn(const fs::path& folder) {
  std::error_code ignored;
  // A folder that cannot be opened gives an empty range, so nothing is deleted and nothing thrown.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    if (!entry.is_directory(ignored)) Delete(entry.path());
  }
}

void CreatePrivateFolder(const fs::path& folder) {
  // Each folder made here is the owner's alone, whatever the umask. Of those that were there, only the last is closed.
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    // For "a/b" this makes "a", then "a/b". EEXIST also comes back for a plain file, hence the
    // folder check below.
    if (mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST) ThrowLastIoError("create the folder", folder);
  }
  std::error_code error;
  if (!fs::is_directory(folder, error)) error = std::make_error_code(std::errc::not_a_directory);
  if (!error) fs::permissions(folder, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
  if (error) throw IoError("Cannot create the folder " + folder.string() + ": " + error.message());
}

}  // namespace Engine::Files
