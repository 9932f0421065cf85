// Preloaded into a program under test, this counts the calls that change the files it is told to watch, and stops the
// program at one of them: killed there, as a crash would, or with the call failing, as a bad disk would. It works
// through the dynamic linker alone, so the program and the libraries it loads (SQLite among them) run unchanged.
//
// FILE_FAULTS_WATCH  paths separated by ':'; a file is watched where its path starts with one of them
// FILE_FAULTS_STAGING, FILE_FAULTS_STAGED_START
//                    a folder where files are made before they are renamed into place, and how the bytes of those
//                    that become watched files begin: such a file is watched from its first write
// FILE_FAULTS_AT     the number of the call to stop at, counting from 1; without it the calls are only counted
// FILE_FAULTS_MODE   "kill" (SIGKILL before the call) or "fail" (the call fails with EIO and does nothing)
// FILE_FAULTS_LOG    a file to which one line is added for each call counted, "NUMBER CALL PATH", and one for each
//                    line of standard output, "NUMBER output", which tells what was on disk when the line was printed.
//                    Lines are seen where the program flushes them, as `std::endl` does.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

enum class Verdict { Go, Fail };

/// What the environment asked for, read once, before the program's own threads start.
class Faults {
 public:
  Faults() {
    if (const char* watch = std::getenv("FILE_FAULTS_WATCH")) {
      for (std::string_view rest = watch; !rest.empty();) {
        const std::size_t end = std::min(rest.find(':'), rest.size());
        if (end > 0) _watched.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
      }
    }
    if (const char* staging = std::getenv("FILE_FAULTS_STAGING")) _staging = staging;
    if (const char* start = std::getenv("FILE_FAULTS_STAGED_START")) _stagedStart = start;
    if (const char* at = std::getenv("FILE_FAULTS_AT")) _stopAt = std::atol(at);
    const char* mode = std::getenv("FILE_FAULTS_MODE");
    _kills = mode == nullptr || std::string_view(mode) != "fail";
    if (const char* log = std::getenv("FILE_FAULTS_LOG")) {
      _log = Next<int(const char*, int, ...)>("open")(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    }
  }

  [[nodiscard]] bool Watches(const char* path) const {
    if (path == nullptr) return false;
    for (const std::string& start : _watched) {
      if (std::strncmp(path, start.c_str(), start.size()) == 0) return true;
    }
    const std::scoped_lock lock(_mutex);
    return std::ranges::find(_staged, path) != _staged.end();
  }

  /// The path of a watched descriptor, or nothing. A staged file comes to be watched by what is written to it first.
  [[nodiscard]] std::optional<std::string> WatchedPath(int descriptor, std::string_view written = {}) {
    if ((_watched.empty() && _staging.empty()) || descriptor < 0) return std::nullopt;
    std::string path = PathOf(descriptor);
    if (!_staging.empty() && !_stagedStart.empty() && path.starts_with(_staging) && written.starts_with(_stagedStart)) {
      const std::scoped_lock lock(_mutex);
      if (std::ranges::find(_staged, path) == _staged.end()) _staged.push_back(path);
    }
    return Watches(path.c_str()) ? std::optional(path) : std::nullopt;
  }

  /// Counts a call on a watched file, and stops the program where this is the one to stop at.
  Verdict Count(const char* call, const char* path) {
    const long number = ++_count;
    Note(std::to_string(number) + ' ' + call + ' ' + path + '\n');
    if (number != _stopAt) return Verdict::Go;
    if (_kills) kill(getpid(), SIGKILL);
    return Verdict::Fail;
  }

  void NoteOutput() {
    if (_log >= 0) Note(std::to_string(_count.load()) + " output\n");
  }

  [[nodiscard]] static std::string PathOf(int descriptor) {
    std::string path(4096, '\0');
    const ssize_t size = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path.data(), path.size());
    path.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    return path;
  }

 private:
  void Note(const std::string& line) const {
    static const auto write = Next<ssize_t(int, const void*, size_t)>("write");
    if (_log >= 0) (void)!write(_log, line.data(), line.size());
  }

  std::vector<std::string> _watched;
  std::string _staging;
  std::string _stagedStart;
  mutable std::mutex _mutex;
  std::vector<std::string> _staged;
  long _stopAt = 0;
  bool _kills = true;
  int _log = -1;
  std::atomic<long> _count{0};
};

Faults& TheFaults() {
  static Faults faults;
  return faults;
}

[[gnu::constructor]] void ReadTheEnvironment() { (void)TheFaults(); }

/// Runs the call unless it is on a watched file and the one that fails.
template <class Result, class Call>
Result OnPath(const char* call, const char* path, Call&& real) {
  if (TheFaults().Watches(path) && TheFaults().Count(call, path) == Verdict::Fail) {
    errno = EIO;
    return static_cast<Result>(-1);
  }
  return real();
}

template <class Result, class Call>
Result OnDescriptor(const char* call, int descriptor, Call&& real, std::string_view written = {}) {
  const std::optional<std::string> path = TheFaults().WatchedPath(descriptor, written);
  if (path && TheFaults().Count(call, path->c_str()) == Verdict::Fail) {
    errno = EIO;
    return static_cast<Result>(-1);
  }
  return real();
}

/// Opening may create the file, which counts as a change.
int Open(int (*real)(const char*, int, ...), const char* path, int flags, mode_t mode) {
  if ((flags & O_CREAT) == 0) return real(path, flags, mode);
  return OnPath<int>("create", path, [&] { return real(path, flags, mode); });
}

mode_t ModeArgument(int flags, va_list arguments) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t size) {
  static const auto real = Next<ssize_t(int, const void*, size_t)>("write");
  return OnDescriptor<ssize_t>("write", descriptor, [&] { return real(descriptor, bytes, size); },
                               {static_cast<const char*>(bytes), size});
}

ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t at) {
  static const auto real = Next<ssize_t(int, const void*, size_t, off_t)>("pwrite");
  return OnDescriptor<ssize_t>("pwrite", descriptor, [&] { return real(descriptor, bytes, size, at); });
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t at) {
  static const auto real = Next<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
  return OnDescriptor<ssize_t>("pwrite", descriptor, [&] { return real(descriptor, bytes, size, at); });
}

int ftruncate(int descriptor, off_t size) {
  static const auto real = Next<int(int, off_t)>("ftruncate");
  return OnDescriptor<int>("ftruncate", descriptor, [&] { return real(descriptor, size); });
}

int ftruncate64(int descriptor, off64_t size) {
  static const auto real = Next<int(int, off64_t)>("ftruncate64");
  return OnDescriptor<int>("ftruncate", descriptor, [&] { return real(descriptor, size); });
}

int fsync(int descriptor) {
  static const auto real = Next<int(int)>("fsync");
  return OnDescriptor<int>("fsync", descriptor, [&] { return real(descriptor); });
}

int fdatasync(int descriptor) {
  static const auto real = Next<int(int)>("fdatasync");
  return OnDescriptor<int>("fdatasync", descriptor, [&] { return real(descriptor); });
}

int rename(const char* from, const char* to) {
  static const auto real = Next<int(const char*, const char*)>("rename");
  const char* watched = TheFaults().Watches(from) ? from : to;
  return OnPath<int>("rename", watched, [&] { return real(from, to); });
}

int unlink(const char* path) {
  static const auto real = Next<int(const char*)>("unlink");
  return OnPath<int>("unlink", path, [&] { return real(path); });
}

int remove(const char* path) {
  static const auto real = Next<int(const char*)>("remove");
  return OnPath<int>("unlink", path, [&] { return real(path); });
}

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  static const auto real = Next<int(const char*, int, ...)>("open");
  return Open(real, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  static const auto real = Next<int(const char*, int, ...)>("open64");
  return Open(real, path, flags, mode);
}

int mkostemp(char* pattern, int flags) {
  static const auto real = Next<int(char*, int)>("mkostemp");
  const int descriptor = real(pattern, flags);
  if (descriptor >= 0 && TheFaults().Watches(pattern) && TheFaults().Count("create", pattern) == Verdict::Fail) {
    Next<int(int)>("close")(descriptor);
    Next<int(const char*)>("unlink")(pattern);
    errno = EIO;
    return -1;
  }
  return descriptor;
}

int fflush(FILE* stream) {
  static const auto real = Next<int(FILE*)>("fflush");
  // the lines that this flush sends out
  const long lines = stream == stdout ? std::count(stream->_IO_write_base, stream->_IO_write_ptr, '\n') : 0;
  const int result = real(stream);
  for (long line = 0; line < lines; ++line) TheFaults().NoteOutput();
  return result;
}

}  // extern "C"
