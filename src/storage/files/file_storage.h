#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/prelude.h"

namespace Tarnic::DataCacheLocalNS {

class KeyFileBuffer;

/// Keeps texts in one file per key. Writes go to memory and reach the disk from a worker 500 ms after the last one, or
/// at once on a focus change and at quit. A crash leaves each file with its old text or its new one. Main thread only.
///
/// A key that cannot name a file ("", ".", "..", one with a NUL, one that is too long) is refused with an error when it
/// is written, and reads as absent.
class FileStorage final : public Owner {
 public:
  /// Each of these becomes "_" in a file name, so keys that differ only in them share a file.
  static constexpr std::string_view ILLEGAL_CHARACTERS = "/:*?\"<>|";

  FileStorage();
  /// Writes what is still pending.
  ~FileStorage() override;
  /// Stops following focus changes and quit. Pending and later writes still reach the disk.
  void Dispose();

  /// False when the key is refused.
  bool SetString(std::string_view key, std::string value);
  /// Nothing for a missing or empty file, and for one that cannot be read, which is reported once and left as it is:
  /// its key is then written and deleted in memory only, for the rest of the run. A key written or deleted before it
  /// is read is found out in the same way, by its first write or delete.
  [[nodiscard]] std::optional<std::string> GetString(std::string_view key);
  [[nodiscard]] bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes every changed key now. A write that fails is tried again after the delay, and logged when it first fails.
  void Flush();
  /// Starts the delay, or starts it again.
  void DebouncedFlush();

  [[nodiscard]] static std::filesystem::path StoragePath();
  [[nodiscard]] static std::string SanitizeKey(std::string_view key);

  // These go straight to the disk.
  /// Answers whether the file was written; a failure is logged. A file found unreadable in this run is not written.
  static bool SaveKeyValuePair(std::string_view key, std::string_view value);
  static void SetStringStatic(std::string_view key, std::string_view value) { SaveKeyValuePair(key, value); }
  [[nodiscard]] static std::optional<std::string> GetStringStatic(std::string_view key);
  static void DeleteKeyStatic(std::string_view key);

 private:
  Task<> FlushWhenQuiet();
  void RetryAfter(const std::vector<std::string>& newFailures);

  std::shared_ptr<KeyFileBuffer> _buffer;
  std::optional<double> _flushDueSeconds;
  bool _isFlushWaiting = false;
};

}  // namespace Tarnic::DataCacheLocalNS
