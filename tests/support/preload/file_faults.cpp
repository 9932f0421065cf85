// Preloaded into a program under test, this counts the calls that change the files it is told to watch, and stops the
// program at one of them: killed there, as a crash would, or with the call failing, as a bad disk would. It works
// through the dynamic linker alone, so the program and the libraries it loads (SQLite among them) run unchanged.
//
// FILE_FAULTS_WATCH  paths separated by ':'; a file is watched where its path starts with one of them. A watched path
//                    that is a symbolic link is watched where it leads too, as what is written through it lands there.
// FILE_FAULTS_STAGING, FILE_FAULTS_STAGED_START
//                    a folder where files are made before they are renamed into place, and how the bytes of those
//                    that become watched files begin: such a file is watched from its first write. The folder where
//                    a watched link leads is taken as such a folder too.
// FILE_FAULTS_AT     the number of the call to stop at, counting from 1; without it the calls are only counted
// FILE_FAULTS_MODE   "kill" (SIGKILL before the call) or "fail" (the call fails with EIO and does nothing)
// FILE_FAULTS_LOG    a file to which one line is added for each call counted, "NUMBER CALL PATH" ("NUMBER CALL FROM TO"
//                    for a rename or a link), one for each line of standard output, "NUMBER output", which tells what
//                    was on disk when the line was printed, and one for each opening of a watched file that changes
//                    nothing, "NUMBER open PATH". Lines are seen where the program flushes them, as `std::endl` does.
// FILE_FAULTS_KEEP   a folder where, as each rollback journal is created, the file it belongs to is copied as it then
//                    is, to "NUMBER" (and a journal already beside it to "NUMBER-journal"): what the last transaction
//                    left, which the next one begins from.
//
// Every call that can change a file by its path or descriptor is seen, the "at" forms and vectored writes included.
// Writes that the C library makes for its own streams go past the dynamic linker and are not.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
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

/// A path as the kernel resolves it from a folder's descriptor: absolute, so that it can be compared with the watched.
std::string Absolute(int folder, const char* path);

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
    if (const char* staging = std::getenv("FILE_FAULTS_STAGING"); staging != nullptr && *staging != '\0') {
      _staging.emplace_back(staging);
    }
    FollowLinks();
    if (const char* start = std::getenv("FILE_FAULTS_STAGED_START")) _stagedStart = start;
    if (const char* at = std::getenv("FILE_FAULTS_AT")) _stopAt = std::atol(at);
    const char* mode = std::getenv("FILE_FAULTS_MODE");
    _kills = mode == nullptr || std::string_view(mode) != "fail";
    if (const char* keep = std::getenv("FILE_FAULTS_KEEP"); keep != nullptr && *keep != '\0') _keep = keep;
    if (const char* log = std::getenv("FILE_FAULTS_LOG")) {
      _log = Next<int(const char*, int, ...)>("open")(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    }
  }

  [[nodiscard]] bool Watches(const std::string& path) const {
    if (path.empty()) return false;
    for (const std::string& start : _watched) {
      if (path.starts_with(start)) return true;
    }
    const std::scoped_lock lock(_mutex);
    return std::ranges::find(_staged, path) != _staged.end();
  }

  /// The path of a watched descriptor, or nothing. A staged file comes to be watched by what is written to it first.
  [[nodiscard]] std::optional<std::string> WatchedPath(int descriptor, std::string_view written = {}) {
    if ((_watched.empty() && _staging.empty()) || descriptor < 0) return std::nullopt;
    std::string path = PathOf(descriptor);
    if (!_stagedStart.empty() && written.starts_with(_stagedStart) && IsStaging(path)) {
      const std::scoped_lock lock(_mutex);
      if (std::ranges::find(_staged, path) == _staged.end()) _staged.push_back(path);
    }
    return Watches(path) ? std::optional(path) : std::nullopt;
  }

  /// Counts a call on a watched file, and stops the program where this is the one to stop at.
  Verdict Count(const char* call, const std::string& path, const std::string& to = {}) {
    const long number = ++_count;
    if (std::string_view(call) == "create" && path.ends_with("-journal")) Keep(number, path);
    Note(std::to_string(number) + ' ' + call + ' ' + path + (to.empty() ? "" : " " + to) + '\n');
    if (number != _stopAt) return Verdict::Go;
    if (_kills) kill(getpid(), SIGKILL);
    return Verdict::Fail;
  }

  void NoteOpen(const std::string& path) {
    if (_log >= 0 && Watches(path)) Note(std::to_string(_count.load()) + " open " + path + '\n');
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
  /// What is written through a watched link lands where it leads, and what is staged for it may be made beside that.
  void FollowLinks() {
    const std::size_t given = _watched.size();
    for (std::size_t i = 0; i < given; ++i) {
      struct stat status{};
      std::array<char, PATH_MAX> target{};
      if (lstat(_watched[i].c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) continue;
      if (realpath(_watched[i].c_str(), target.data()) == nullptr) continue;
      const std::string led = target.data();
      _watched.push_back(led);
      _staging.push_back(led.substr(0, led.rfind('/') + 1));
    }
  }

  [[nodiscard]] bool IsStaging(const std::string& path) const {
    return std::ranges::any_of(_staging, [&](const std::string& folder) { return path.starts_with(folder); });
  }

  /// Copies the file whose journal is about to be made, as the last transaction left it.
  void Keep(long number, const std::string& journal) const {
    if (_keep.empty()) return;
    const std::string file = journal.substr(0, journal.size() - std::string_view("-journal").size());
    const std::string copy = _keep + "/" + std::to_string(number);
    Copy(file, copy);
    Copy(journal, copy + "-journal");
  }

  static void Copy(const std::string& from, const std::string& to) {
    static const auto open = Next<int(const char*, int, ...)>("open");
    static const auto write = Next<ssize_t(int, const void*, size_t)>("write");
    const int source = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return;
    const int target = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::array<char, 16384> chunk{};
    for (ssize_t count = 0; target >= 0 && (count = read(source, chunk.data(), chunk.size())) > 0;) {
      (void)!write(target, chunk.data(), static_cast<size_t>(count));
    }
    if (target >= 0) close(target);
    close(source);
  }

  void Note(const std::string& line) const {
    static const auto write = Next<ssize_t(int, const void*, size_t)>("write");
    if (_log >= 0) (void)!write(_log, line.data(), line.size());
  }

  std::vector<std::string> _watched;
  std::vector<std::string> _staging;
  std::string _stagedStart;
  std::string _keep;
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

std::string Absolute(int folder, const char* path) {
  if (path == nullptr) return {};
  if (path[0] == '/') return path;
  std::string base;
  if (folder == AT_FDCWD) {
    std::array<char, PATH_MAX> cwd{};
    if (getcwd(cwd.data(), cwd.size()) != nullptr) base = cwd.data();
  } else {
    base = Faults::PathOf(folder);
  }
  if (base.empty()) return path;
  return *path == '\0' ? base : base + '/' + path;
}

Verdict Fails(Verdict verdict) {
  if (verdict == Verdict::Fail) errno = EIO;
  return verdict;
}

/// Runs the call unless it is on a watched file and the one that fails.
template <class Result, class Call>
Result OnPath(const char* call, const std::string& path, Call&& real) {
  if (TheFaults().Watches(path) && Fails(TheFaults().Count(call, path)) == Verdict::Fail)
    return static_cast<Result>(-1);
  return real();
}

/// The same for a call that names two paths, of which it changes the second, and of a rename the first too.
template <class Result, class Call>
Result OnPaths(const char* call, const std::string& from, const std::string& to, Call&& real) {
  if ((TheFaults().Watches(from) || TheFaults().Watches(to)) &&
      Fails(TheFaults().Count(call, from, to)) == Verdict::Fail) {
    return static_cast<Result>(-1);
  }
  return real();
}

template <class Result, class Call>
Result OnDescriptor(const char* call, int descriptor, Call&& real, std::string_view written = {}) {
  const std::optional<std::string> path = TheFaults().WatchedPath(descriptor, written);
  if (path && Fails(TheFaults().Count(call, *path)) == Verdict::Fail) return static_cast<Result>(-1);
  return real();
}

/// Opening may create or truncate the file, which counts as a change. Other openings are only noted.
int Open(const std::string& path, int flags, const auto& real) {
  const char* call = (flags & O_CREAT) != 0 ? "create" : (flags & O_TRUNC) != 0 ? "truncate" : nullptr;
  if (call == nullptr) {
    const int descriptor = real();
    if (descriptor >= 0) TheFaults().NoteOpen(path);
    return descriptor;
  }
  return OnPath<int>(call, path, real);
}

mode_t ModeArgument(int flags, va_list arguments) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

/// A file made from a pattern exists before it can be told whether it is watched: one that fails is taken back.
int Made(int descriptor, const char* pattern) {
  const std::string path = Absolute(AT_FDCWD, pattern);
  if (descriptor < 0 || !TheFaults().Watches(path) || TheFaults().Count("create", path) == Verdict::Go) {
    return descriptor;
  }
  Next<int(int)>("close")(descriptor);
  Next<int(const char*)>("unlink")(pattern);
  errno = EIO;
  return -1;
}

/// A stream opened to write may create or truncate its file. What it writes later goes past the dynamic linker.
FILE* Stream(const char* path, const char* mode, const auto& real) {
  const bool changes = mode != nullptr && (mode[0] == 'w' || mode[0] == 'a');
  const std::string absolute = Absolute(AT_FDCWD, path);
  if (changes && TheFaults().Watches(absolute) && Fails(TheFaults().Count("create", absolute)) == Verdict::Fail) {
    return nullptr;
  }
  return real();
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
  const std::string_view written = at == 0 ? std::string_view(static_cast<const char*>(bytes), size) : "";
  return OnDescriptor<ssize_t>("pwrite", descriptor, [&] { return real(descriptor, bytes, size, at); }, written);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t at) {
  static const auto real = Next<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
  const std::string_view written = at == 0 ? std::string_view(static_cast<const char*>(bytes), size) : "";
  return OnDescriptor<ssize_t>("pwrite", descriptor, [&] { return real(descriptor, bytes, size, at); }, written);
}

ssize_t writev(int descriptor, const iovec* parts, int count) {
  static const auto real = Next<ssize_t(int, const iovec*, int)>("writev");
  return OnDescriptor<ssize_t>("write", descriptor, [&] { return real(descriptor, parts, count); });
}

ssize_t pwritev(int descriptor, const iovec* parts, int count, off_t at) {
  static const auto real = Next<ssize_t(int, const iovec*, int, off_t)>("pwritev");
  return OnDescriptor<ssize_t>("pwrite", descriptor, [&] { return real(descriptor, parts, count, at); });
}

ssize_t pwritev64(int descriptor, const iovec* parts, int count, off64_t at) {
  static const auto real = Next<ssize_t(int, const iovec*, int, off64_t)>("pwritev64");
  return OnDescriptor<ssize_t>("pwrite", descriptor, [&] { return real(descriptor, parts, count, at); });
}

ssize_t pwritev2(int descriptor, const iovec* parts, int count, off_t at, int flags) {
  static const auto real = Next<ssize_t(int, const iovec*, int, off_t, int)>("pwritev2");
  return OnDescriptor<ssize_t>("pwrite", descriptor, [&] { return real(descriptor, parts, count, at, flags); });
}

ssize_t copy_file_range(int from, off64_t* fromAt, int to, off64_t* toAt, size_t size, unsigned flags) {
  static const auto real = Next<ssize_t(int, off64_t*, int, off64_t*, size_t, unsigned)>("copy_file_range");
  return OnDescriptor<ssize_t>("write", to, [&] { return real(from, fromAt, to, toAt, size, flags); });
}

ssize_t sendfile(int to, int from, off_t* fromAt, size_t size) {
  static const auto real = Next<ssize_t(int, int, off_t*, size_t)>("sendfile");
  return OnDescriptor<ssize_t>("write", to, [&] { return real(to, from, fromAt, size); });
}

ssize_t sendfile64(int to, int from, off64_t* fromAt, size_t size) {
  static const auto real = Next<ssize_t(int, int, off64_t*, size_t)>("sendfile64");
  return OnDescriptor<ssize_t>("write", to, [&] { return real(to, from, fromAt, size); });
}

int ftruncate(int descriptor, off_t size) {
  static const auto real = Next<int(int, off_t)>("ftruncate");
  return OnDescriptor<int>("ftruncate", descriptor, [&] { return real(descriptor, size); });
}

int ftruncate64(int descriptor, off64_t size) {
  static const auto real = Next<int(int, off64_t)>("ftruncate64");
  return OnDescriptor<int>("ftruncate", descriptor, [&] { return real(descriptor, size); });
}

int truncate(const char* path, off_t size) {
  static const auto real = Next<int(const char*, off_t)>("truncate");
  return OnPath<int>("truncate", Absolute(AT_FDCWD, path), [&] { return real(path, size); });
}

int truncate64(const char* path, off64_t size) {
  static const auto real = Next<int(const char*, off64_t)>("truncate64");
  return OnPath<int>("truncate", Absolute(AT_FDCWD, path), [&] { return real(path, size); });
}

int fallocate(int descriptor, int mode, off_t at, off_t size) {
  static const auto real = Next<int(int, int, off_t, off_t)>("fallocate");
  return OnDescriptor<int>("fallocate", descriptor, [&] { return real(descriptor, mode, at, size); });
}

int fallocate64(int descriptor, int mode, off64_t at, off64_t size) {
  static const auto real = Next<int(int, int, off64_t, off64_t)>("fallocate64");
  return OnDescriptor<int>("fallocate", descriptor, [&] { return real(descriptor, mode, at, size); });
}

int posix_fallocate(int descriptor, off_t at, off_t size) {
  static const auto real = Next<int(int, off_t, off_t)>("posix_fallocate");
  const std::optional<std::string> path = TheFaults().WatchedPath(descriptor);
  if (path && TheFaults().Count("fallocate", *path) == Verdict::Fail) return EIO;
  return real(descriptor, at, size);
}

int posix_fallocate64(int descriptor, off64_t at, off64_t size) {
  static const auto real = Next<int(int, off64_t, off64_t)>("posix_fallocate64");
  const std::optional<std::string> path = TheFaults().WatchedPath(descriptor);
  if (path && TheFaults().Count("fallocate", *path) == Verdict::Fail) return EIO;
  return real(descriptor, at, size);
}

int fsync(int descriptor) {
  static const auto real = Next<int(int)>("fsync");
  return OnDescriptor<int>("fsync", descriptor, [&] { return real(descriptor); });
}

int fdatasync(int descriptor) {
  static const auto real = Next<int(int)>("fdatasync");
  return OnDescriptor<int>("fdatasync", descriptor, [&] { return real(descriptor); });
}

int fchmod(int descriptor, mode_t mode) {
  static const auto real = Next<int(int, mode_t)>("fchmod");
  return OnDescriptor<int>("chmod", descriptor, [&] { return real(descriptor, mode); });
}

int chmod(const char* path, mode_t mode) {
  static const auto real = Next<int(const char*, mode_t)>("chmod");
  return OnPath<int>("chmod", Absolute(AT_FDCWD, path), [&] { return real(path, mode); });
}

int fchmodat(int folder, const char* path, mode_t mode, int flags) {
  static const auto real = Next<int(int, const char*, mode_t, int)>("fchmodat");
  return OnPath<int>("chmod", Absolute(folder, path), [&] { return real(folder, path, mode, flags); });
}

int rename(const char* from, const char* to) {
  static const auto real = Next<int(const char*, const char*)>("rename");
  return OnPaths<int>("rename", Absolute(AT_FDCWD, from), Absolute(AT_FDCWD, to), [&] { return real(from, to); });
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  static const auto real = Next<int(int, const char*, int, const char*)>("renameat");
  return OnPaths<int>("rename", Absolute(fromFolder, from), Absolute(toFolder, to),
                      [&] { return real(fromFolder, from, toFolder, to); });
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
  static const auto real = Next<int(int, const char*, int, const char*, unsigned)>("renameat2");
  return OnPaths<int>("rename", Absolute(fromFolder, from), Absolute(toFolder, to),
                      [&] { return real(fromFolder, from, toFolder, to, flags); });
}

int link(const char* from, const char* to) {
  static const auto real = Next<int(const char*, const char*)>("link");
  return OnPaths<int>("link", Absolute(AT_FDCWD, from), Absolute(AT_FDCWD, to), [&] { return real(from, to); });
}

/// With AT_EMPTY_PATH the file is the descriptor itself, as one opened with O_TMPFILE.
int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  static const auto real = Next<int(int, const char*, int, const char*, int)>("linkat");
  const std::string source =
      (flags & AT_EMPTY_PATH) != 0 && *from == '\0' ? Faults::PathOf(fromFolder) : Absolute(fromFolder, from);
  return OnPaths<int>("link", source, Absolute(toFolder, to),
                      [&] { return real(fromFolder, from, toFolder, to, flags); });
}

int symlink(const char* target, const char* path) {
  static const auto real = Next<int(const char*, const char*)>("symlink");
  return OnPath<int>("symlink", Absolute(AT_FDCWD, path), [&] { return real(target, path); });
}

int symlinkat(const char* target, int folder, const char* path) {
  static const auto real = Next<int(const char*, int, const char*)>("symlinkat");
  return OnPath<int>("symlink", Absolute(folder, path), [&] { return real(target, folder, path); });
}

int unlink(const char* path) {
  static const auto real = Next<int(const char*)>("unlink");
  return OnPath<int>("unlink", Absolute(AT_FDCWD, path), [&] { return real(path); });
}

int unlinkat(int folder, const char* path, int flags) {
  static const auto real = Next<int(int, const char*, int)>("unlinkat");
  return OnPath<int>("unlink", Absolute(folder, path), [&] { return real(folder, path, flags); });
}

int remove(const char* path) {
  static const auto real = Next<int(const char*)>("remove");
  return OnPath<int>("unlink", Absolute(AT_FDCWD, path), [&] { return real(path); });
}

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  static const auto real = Next<int(const char*, int, ...)>("open");
  return Open(Absolute(AT_FDCWD, path), flags, [&] { return real(path, flags, mode); });
}

int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  static const auto real = Next<int(const char*, int, ...)>("open64");
  return Open(Absolute(AT_FDCWD, path), flags, [&] { return real(path, flags, mode); });
}

int openat(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  static const auto real = Next<int(int, const char*, int, ...)>("openat");
  return Open(Absolute(folder, path), flags, [&] { return real(folder, path, flags, mode); });
}

int openat64(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  static const auto real = Next<int(int, const char*, int, ...)>("openat64");
  return Open(Absolute(folder, path), flags, [&] { return real(folder, path, flags, mode); });
}

int creat(const char* path, mode_t mode) {
  static const auto real = Next<int(const char*, mode_t)>("creat");
  return OnPath<int>("create", Absolute(AT_FDCWD, path), [&] { return real(path, mode); });
}

int creat64(const char* path, mode_t mode) {
  static const auto real = Next<int(const char*, mode_t)>("creat64");
  return OnPath<int>("create", Absolute(AT_FDCWD, path), [&] { return real(path, mode); });
}

FILE* fopen(const char* path, const char* mode) {
  static const auto real = Next<FILE*(const char*, const char*)>("fopen");
  return Stream(path, mode, [&] { return real(path, mode); });
}

FILE* fopen64(const char* path, const char* mode) {
  static const auto real = Next<FILE*(const char*, const char*)>("fopen64");
  return Stream(path, mode, [&] { return real(path, mode); });
}

int mkstemp(char* pattern) {
  static const auto real = Next<int(char*)>("mkstemp");
  const int descriptor = real(pattern);
  return Made(descriptor, pattern);
}

int mkostemp(char* pattern, int flags) {
  static const auto real = Next<int(char*, int)>("mkostemp");
  const int descriptor = real(pattern, flags);
  return Made(descriptor, pattern);
}

int mkstemps(char* pattern, int suffix) {
  static const auto real = Next<int(char*, int)>("mkstemps");
  const int descriptor = real(pattern, suffix);
  return Made(descriptor, pattern);
}

int mkostemps(char* pattern, int suffix, int flags) {
  static const auto real = Next<int(char*, int, int)>("mkostemps");
  const int descriptor = real(pattern, suffix, flags);
  return Made(descriptor, pattern);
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
