#include "storage/files/file_storage.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/core/threads.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/data/json.h"
#include "engine/data/text.h"
#include "engine/io/files.h"
#include "framework/logging/tarn_log.h"
#include "framework/tasks/tasks_extensions.h"
#include "storage/files/key_files.h"

namespace Tarnic::DataCacheLocalNS {
namespace {

constexpr double kFlushDelaySeconds = 0.5;

/// The buffers of all storages. A delete reaches each of them, or the store's pending write would bring back what has
/// just been deleted without it.
class LiveBuffers {
 public:
  std::shared_ptr<KeyFileBuffer> Create() {
    std::erase_if(_buffers, [](const auto& buffer) { return buffer.expired(); });
    auto buffer = std::make_shared<KeyFileBuffer>();
    _buffers.push_back(buffer);
    return buffer;
  }

  template <class Action>
  void ForEach(Action action) const {
    for (const auto& buffer : _buffers) {
      if (const auto live = buffer.lock()) action(*live);
    }
  }

 private:
  std::vector<std::weak_ptr<KeyFileBuffer>> _buffers;
};

/// The key files found unusable in this run, each reported once.
struct UnusableKeyFiles {
  std::unordered_set<std::string> names;
  /// Those that could not be read. A write or a delete would lose what they hold unseen, so none reaches them.
  std::unordered_set<std::string> unread;
  /// Those that a read has been tried on in this run, whatever it found.
  std::unordered_set<std::string> tried;
};

void ReportUnusable(const std::string& name, const IoError& error, std::string_view consequence) {
  if (Slot<UnusableKeyFiles>().names.insert(name).second)
    TarnLog::Error(fmt::format("{}. It is left as it is, and {}.", error.what(), consequence));
}

/// A file that cannot be read is left for the player to mend, and its key reads as absent meanwhile.
std::optional<std::string> ReadUnlessUnusable(const KeyFolder& folder, const std::string& name) {
  Slot<UnusableKeyFiles>().tried.insert(name);
  try {
    return folder.Read(name);
  } catch (const IoError& error) {
    Slot<UnusableKeyFiles>().unread.insert(name);
    ReportUnusable(name, error, "the key reads as its default and is changed in memory only in this run");
    return std::nullopt;
  }
}

/// A key may be written or deleted before anything reads it, so the first of these in a run reads the file first: one
/// that cannot be read is then left as a failed read leaves it.
bool IsUnread(const std::string& name) {
  if (!Slot<UnusableKeyFiles>().tried.contains(name)) (void)ReadUnlessUnusable(KeyFolder(), name);
  return Slot<UnusableKeyFiles>().unread.contains(name);
}

std::optional<std::string> FileNameOf(std::string_view key) {
  if (key.empty() || key == "." || key == ".." || key.size() > NAME_MAX || key.find('\0') != key.npos)
    return std::nullopt;
  return FileStorage::SanitizeKey(key);
}

std::optional<std::string> FileNameToWrite(std::string_view key) {
  auto name = FileNameOf(key);
  if (!name)
    TarnLog::Error("The key " + Json(Text::TruncateBytes(key, NAME_MAX)).Dump() +
                   " cannot name a file and is not saved.");
  return name;
}

}  // namespace

FileStorage::FileStorage() : _buffer(Slot<LiveBuffers>().Create()) {
  Files::CreatePrivateFolder(StoragePath());
  Runtime::Current().flushStores.Add(this, &FileStorage::Flush);
}

FileStorage::~FileStorage() {
  for (const std::string& failure : _buffer->Flush()) Log::Error(failure);
}

void FileStorage::Dispose() { Runtime::Current().flushStores.RemoveAll(this); }

bool FileStorage::SetString(std::string_view key, std::string value) {
  const auto name = FileNameToWrite(key);
  if (!name) return false;
  if (IsUnread(*name)) {
    _buffer->Remember(*name, std::move(value));  // for this run only
    return true;
  }
  _buffer->Change(*name, std::move(value));
  DebouncedFlush();
  return true;
}

std::optional<std::string> FileStorage::GetString(std::string_view key) {
  const auto name = FileNameOf(key);
  if (!name) return std::nullopt;
  if (auto text = _buffer->Find(*name)) return text;

  auto text = ReadUnlessUnusable(_buffer->Folder(), *name);
  if (text) _buffer->Remember(*name, *text);
  return text;
}

bool FileStorage::HasKey(std::string_view key) const {
  const auto name = FileNameOf(key);
  std::error_code ignored;
  // Whatever stands in the file's place holds the key, so that a value it has lost is not taken for one never set.
  return name && (_buffer->Find(*name) || exists(symlink_status(StoragePath() / *name, ignored)));
}

void FileStorage::DeleteKey(std::string_view key) { DeleteKeyStatic(key); }

void FileStorage::DeleteAll() {
  Slot<LiveBuffers>().ForEach([](KeyFileBuffer& buffer) { buffer.ForgetAll(); });
  Files::DeleteAllIn(StoragePath());
}

void FileStorage::Flush() {
  _flushDueSeconds.reset();
  RetryAfter(_buffer->Flush());
}

void FileStorage::DebouncedFlush() {
  _flushDueSeconds = Time::Real() + kFlushDelaySeconds;
  if (!std::exchange(_isFlushWaiting, true)) TasksExtensions::HandleBackgroundException(FlushWhenQuiet());
}

/// One wait serves a whole burst: each write only moves the time at which it is over.
Task<> FileStorage::FlushWhenQuiet() {
  while (_flushDueSeconds && *_flushDueSeconds > Time::Real()) co_await RealSeconds(*_flushDueSeconds - Time::Real());
  _isFlushWaiting = false;
  if (!std::exchange(_flushDueSeconds, std::nullopt)) co_return;  // flushed meanwhile

  RetryAfter(co_await RunOnWorker([buffer = _buffer] { return buffer->Flush(); }));
}

void FileStorage::RetryAfter(const std::vector<std::string>& newFailures) {
  for (const std::string& failure : newFailures) TarnLog::Error(failure);
  if (_buffer->HasFailures()) DebouncedFlush();
}

std::filesystem::path FileStorage::StoragePath() { return KeyFolder().path; }

std::string FileStorage::SanitizeKey(std::string_view key) {
  std::string name(key);
  std::ranges::replace_if(name, [](char c) { return ILLEGAL_CHARACTERS.find(c) != std::string_view::npos; }, '_');
  return name;
}

bool FileStorage::SaveKeyValuePair(std::string_view key, std::string_view value) {
  const auto name = FileNameToWrite(key);
  if (!name || IsUnread(*name)) return false;
  const auto failure = KeyFolder().Write(*name, value);
  if (failure) TarnLog::Error(*failure);
  return !failure;
}

std::optional<std::string> FileStorage::GetStringStatic(std::string_view key) {
  const auto name = FileNameOf(key);
  return name ? ReadUnlessUnusable(KeyFolder(), *name) : std::nullopt;
}

void FileStorage::DeleteKeyStatic(std::string_view key) {
  const auto name = FileNameOf(key);
  if (!name) return;
  Slot<LiveBuffers>().ForEach([&](KeyFileBuffer& buffer) { buffer.Forget(*name); });
  if (IsUnread(*name)) return;
  try {
    Files::Delete(StoragePath() / *name);
  } catch (const IoError& error) {
    ReportUnusable(*name, error, "the key stays");
  }
}

}  // namespace Tarnic::DataCacheLocalNS
