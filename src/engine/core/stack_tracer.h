#pragma once

#include <string>
#include <unordered_map>

namespace Engine {

/// Writes out call stacks for the log. One thread at a time.
///
/// A function has a name only if the program exports it, which leaves out file-local ones and resumed coroutines.
/// Those read "program+0x1a2b", which `addr2line -Cfe program 0x1a2b` resolves.
class StackTracer {
 public:
  /// A line for each caller, innermost first, without the log's own frames and those of the standard library.
  [[nodiscard]] std::string Capture();

 private:
  /// By return address, since looking one up searches all of the program's symbols. Empty for a frame left out.
  std::unordered_map<const void*, std::string> _lines;
};

}  // namespace Engine
