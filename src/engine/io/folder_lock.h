#pragma once

#include <filesystem>
#include <string_view>

#include "engine/io/file_descriptor.h"
#include "engine/io/files.h"

namespace Engine {

/// Another program holds the folder: one that the user can close, unlike the other reasons for which a folder cannot
/// be used.
class FolderInUseError : public IoError {
 public:
  using IoError::IoError;
};

/// Creates an owner-only folder where missing and keeps other programs out of it until the answer is closed, or the
/// process ends in any way. Throws `IoError`, and `FolderInUseError` as in "The <role> /tmp/x is in use by another
/// running <program>.".
[[nodiscard]] FileDescriptor LockFolder(const std::filesystem::path& folder, std::string_view role,
                                        std::string_view program);

}  // namespace Engine
