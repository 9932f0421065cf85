#pragma once

#include <filesystem>
#include <string>

#include "engine/io/file_descriptor.h"

namespace Engine {

/// The folder that holds everything a run keeps: owner-only, and locked against a second game while this lives.
class DataFolder {
 public:
  /// The running game's folder, opened on first use.
  [[nodiscard]] static DataFolder& Instance();
  /// "$XDG_DATA_HOME/<name>", or "~/.local/share/<name>". Throws `IoError` when there is no home folder.
  [[nodiscard]] static std::filesystem::path DefaultPath(const std::string& name);

  /// Creates the folder where missing. Throws `IoError` when it cannot be written or another game holds it.
  explicit DataFolder(std::filesystem::path path);
  /// The folder that the runtime was configured with.
  DataFolder();

  [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
  /// Where files are written before they are renamed into place. Emptied at every start.
  [[nodiscard]] std::filesystem::path StagingPath() const;
  /// The device's unique id: 32 random hexadecimal digits, made once and kept here.
  [[nodiscard]] const std::string& DeviceId() const { return _deviceId; }

 private:
  [[nodiscard]] std::string LoadOrMakeDeviceId() const;

  std::filesystem::path _path;
  FileDescriptor _lock;
  std::string _deviceId;
};

}  // namespace Engine
