#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

namespace Engine {

/// Owns what the system's `open` answered, and closes it.
class FileDescriptor {
 public:
  explicit FileDescriptor(int number) : _number(number) {}
  FileDescriptor(FileDescriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor();

  [[nodiscard]] bool IsOpen() const { return _number >= 0; }
  [[nodiscard]] int Number() const { return _number; }

 private:
  int _number;
};

/// Throws an `IoError` for the system call that has just failed: "Cannot <action> <path>: <reason>".
[[noreturn]] void ThrowLastIoError(std::string_view action, const std::filesystem::path& path);

}  // namespace Engine
