#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

/// A fresh folder that is removed with everything in it.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
  /// Writes a file at that relative path, making its folders.
  void Write(const std::filesystem::path& relative, std::string_view content) const;

 private:
  std::filesystem::path _path;
};

}  // namespace Testing
