/*
 * Closes an owned descriptor, skipping the -1 that a move leaves behind, and turns `errno` into an
 * `IoError`.
 */
#include "engine/io/file_descriptor.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>

#include "engine/io/files.h"

namespace Engine {

FileDescriptor::~FileDescriptor() {
  if (IsOpen()) close(_number);
}

void ThrowLastIoError(std::string_view action, const std::filesystem::path& path) {
  // Read first, as the formatting below may change `errno`.
  const std::string reason = std::generic_category().message(errno);
  throw IoError(fmt::format("Cannot {} {}: {}", action, path.string(), reason));
}

}  // namespace Engine
