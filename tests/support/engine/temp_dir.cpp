/*
 * Makes a uniquely named folder under the system's temporary one and deletes it with its owner.
 */
#include "support/engine/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Testing {

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "vantoly-test-XXXXXX";
  // `mkdtemp` replaces the X's in place, so `pattern` holds the real name only afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder.");
  _path = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(_path, ignored);
}

void TempDir::Write(const std::filesystem::path& relative, std::string_view content) const {
  std::filesystem::create_directories((_path / relative).parent_path());
  std::ofstream(_path / relative, std::ios::binary) << content;
}

}  // namespace Testing
