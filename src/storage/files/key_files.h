#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Tarnic::DataCacheLocalNS {

/// The owner-only folder of key files. Takes sanitised, valid keys; any thread.
struct KeyFolder {
  /// The running game's.
  KeyFolder();

  /// Nothing for a missing or empty file.
  [[nodiscard]] std::optional<std::string> Read(const std::string& key) const;
  /// Answers the error message when the file could not be written.
  [[nodiscard]] std::optional<std::string> Write(const std::string& key, std::string_view text) const;

  std::filesystem::path path;
  std::filesystem::path stagingPath;
};

/// A file storage's memory copy of its keys and the list of those not yet on disk: what it shares with its worker.
class KeyFileBuffer {
 public:
  [[nodiscard]] const KeyFolder& Folder() const { return _folder; }

  [[nodiscard]] std::optional<std::string> Find(const std::string& key) const;
  /// Keeps a text that was read from its file.
  void Remember(const std::string& key, std::string text);
  /// Keeps a text that is still to be written.
  void Change(const std::string& key, std::string text);
  /// These wait for a write of what they forget, so that it cannot bring a file back that is deleted afterwards.
  void Forget(const std::string& key);
  void ForgetAll();

  /// Writes every changed key; those that fail stay changed. Answers a message for each key that has begun to fail,
  /// so that a file which cannot be replaced is reported once however often it is tried.
  [[nodiscard]] std::vector<std::string> Flush();
  /// Whether a key failed at its last write and has not been written or forgotten since.
  [[nodiscard]] bool HasFailures() const;

 private:
  void MarkDirty(const std::string& key);
  /// Answers whether the key was not failing yet.
  [[nodiscard]] bool MarkFailing(const std::string& key);
  /// Nothing when the key was written, or has been forgotten meanwhile.
  [[nodiscard]] std::optional<std::string> WriteOne(const std::string& key);

  const KeyFolder _folder;
  std::mutex _flushLock;  // held for a whole flush, and taken before `_memoryLock`
  mutable std::mutex _memoryLock;
  std::unordered_map<std::string, std::string> _memoryCache;
  std::vector<std::string> _dirtyKeys;
  std::unordered_set<std::string> _failingKeys;
  std::optional<std::string> _keyBeingWritten;
  std::condition_variable _writeEnded;
};

}  // namespace Tarnic::DataCacheLocalNS
