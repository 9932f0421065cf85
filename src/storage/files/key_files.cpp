/*
 * Reads and writes one file per key, and keeps the texts in memory together with a list of the
 * keys still to be written. Change stores a text and lists its key; Flush takes the list and
 * writes each key through KeyFolder, and a key that fails goes back on the list. The memory lock
 * is released during each disk write, so other threads can read and change keys meanwhile.
 */
#include "storage/files/key_files.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "framework/prelude.h"

namespace Tarnic::DataCacheLocalNS {

KeyFolder::KeyFolder()
    : path(DataFolder::Instance().Path() / "DataCacheLocal"), stagingPath(DataFolder::Instance().StagingPath()) {}

std::optional<std::string> KeyFolder::Read(const std::string& key) const {
  auto text = Files::Read(path / key);
  return text && !text->empty() ? text : std::nullopt;
}

std::optional<std::string> KeyFolder::Write(const std::string& key, std::string_view text) const {
  try {
    Files::CreatePrivateFolder(path);
    Files::WriteAtomically(path / key, text, stagingPath);
    return std::nullopt;
  } catch (const IoError& error) {
    return fmt::format("Failed to save key : {}. Will retry later. {}", key, error.what());
  }
}

std::optional<std::string> KeyFileBuffer::Find(const std::string& key) const {
  const std::scoped_lock lock(_memoryLock);
  const auto found = _memoryCache.find(key);
  return found != _memoryCache.end() ? std::optional(found->second) : std::nullopt;
}

void KeyFileBuffer::Remember(const std::string& key, std::string text) {
  const std::scoped_lock lock(_memoryLock);
  _memoryCache[key] = std::move(text);
}

void KeyFileBuffer::Change(const std::string& key, std::string text) {
  // The text goes in before its key is listed, because a flush drops a listed key that has no
  // text.
  Remember(key, std::move(text));
  MarkDirty(key);
}

void KeyFileBuffer::MarkDirty(const std::string& key) {
  const std::scoped_lock lock(_memoryLock);
  if (std::ranges::find(_dirtyKeys, key) == _dirtyKeys.end()) _dirtyKeys.push_back(key);
}

void KeyFileBuffer::Forget(const std::string& key) {
  std::unique_lock lock(_memoryLock);
  // Waiting releases the memory lock, which WriteOne needs to end its write. With no write under
  // way the optional is empty, equals no key, and the wait ends at once.
  _writeEnded.wait(lock, [&] { return _keyBeingWritten != key; });
  _memoryCache.erase(key);
  std::erase(_dirtyKeys, key);
  _failingKeys.erase(key);
}

void KeyFileBuffer::ForgetAll() {
  // Holding the flush lock waits for the whole flush, including keys it has taken but not yet
  // written.
  const std::scoped_lock lock(_flushLock, _memoryLock);
  _memoryCache.clear();
  _dirtyKeys.clear();
  _failingKeys.clear();
}

std::vector<std::string> KeyFileBuffer::Flush() {
  const std::scoped_lock flushing(_flushLock);
  std::unique_lock memory(_memoryLock);
  // Emptying the list first lets a key that changes during its own write be listed again, so the
  // next flush writes the newer text.
  const std::vector<std::string> keys = std::exchange(_dirtyKeys, {});
  memory.unlock();

  std::vector<std::string> newFailures;
  for (const std::string& key : keys) {
    if (auto failure = WriteOne(key)) {
      if (MarkFailing(key)) newFailures.push_back(std::move(*failure));
      MarkDirty(key);
    }
  }
  return newFailures;
}

bool KeyFileBuffer::MarkFailing(const std::string& key) {
  const std::scoped_lock lock(_memoryLock);
  return _failingKeys.insert(key).second;
}

bool KeyFileBuffer::HasFailures() const {
  const std::scoped_lock lock(_memoryLock);
  return !_failingKeys.empty();
}

std::optional<std::string> KeyFileBuffer::WriteOne(const std::string& key) {
  std::unique_lock memory(_memoryLock);
  const auto found = _memoryCache.find(key);
  if (found == _memoryCache.end()) {
    _failingKeys.erase(key);  // forgotten meanwhile
    return std::nullopt;
  }
  // A copy, since the entry may be replaced once the lock is released.
  const std::string text = found->second;
  _keyBeingWritten = key;
  memory.unlock();

  auto failure = _folder.Write(key, text);
  memory.lock();
  _keyBeingWritten.reset();
  _writeEnded.notify_all();
  if (!failure) _failingKeys.erase(key);
  return failure;
}

}  // namespace Tarnic::DataCacheLocalNS
