#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// A file or folder that cannot be used. The message names it and says why, on one line.
class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Whole-file operations, usable from any thread. Each throws `IoError` when it fails.
namespace Files {

/// The file's bytes, or nothing when there is no such file.
[[nodiscard]] std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces the file with an owner-only one, so that a crash or power cut leaves the old bytes or the new ones. They
/// are first written and synced in `stagingFolder`, which must be on the same disk and defaults to the file's folder.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes,
                     const std::filesystem::path& stagingFolder = {});

/// Bytes written and synced where `WriteAtomically` would, and put in place by its rename later, so that what depends
/// on the write can be decided before anything else changes. Deleted unless it is put in place.
class StagedFile {
 public:
  StagedFile(std::filesystem::path file, std::string_view bytes, const std::filesystem::path& stagingFolder = {});
  StagedFile(StagedFile&& other) noexcept;
  StagedFile& operator=(StagedFile&&) = delete;
  ~StagedFile();

  void PutInPlace() &&;

 private:
  std::filesystem::path _file;
  std::string _staged;  // nothing once it is in place
};

/// Adds the bytes at the file's end. A file that is not there yet is made owner-only.
void Append(const std::filesystem::path& file, std::string_view bytes);

/// Deletes the file, if there is one.
void Delete(const std::filesystem::path& file);
/// Deletes every file directly inside the folder, if there is one.
void DeleteAllIn(const std::filesystem::path& folder);

/// Creates the folder and its parents where missing, and closes each one that it makes, and the folder itself, to
/// everyone but its owner.
void CreatePrivateFolder(const std::filesystem::path& folder);

}  // namespace Files
}  // namespace Engine
