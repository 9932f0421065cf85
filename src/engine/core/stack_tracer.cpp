/*
 * Turns the current call stack into text: it collects return addresses, asks the dynamic linker
 * for the symbol around each, and cuts the demangled name down to the qualified function. Lines
 * are cached by address, including the empty ones of dropped frames, so a repeated trace needs no
 * second lookup.
 */
#include "engine/core/stack_tracer.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <span>
#include <string_view>

#include "engine/core/type_name.h"

namespace Engine {
namespace {

// The lone underscore drops names such as `_start`.
constexpr std::array<std::string_view, 4> kPlumbing{"Engine::Log::", "Engine::StackTracer::", "std::", "_"};

/// "void A::B<int>::Run<C>(int) const" becomes "A::B::Run".
std::string QualifiedName(std::string_view signature) {
  std::string name;
  int depth = 0;
  for (const char character : signature) {
    // A square bracket opens an ABI tag such as [abi:cxx11].
    if (depth == 0 && (character == '(' || character == '[')) break;
    if (character == '<') {
      ++depth;
    } else if (depth > 0) {
      if (character == '>') --depth;
    } else if (character == ' ' && !name.ends_with("operator")) {
      name.clear();  // that was the return type
    } else {
      // Also keeps the space in "operator bool", which is part of the name.
      name += character;
    }
  }
  return name;
}

std::string LineOf(const void* returnAddress) {
  // A return address lies just after the call, possibly in the next function, so one byte back is
  // still inside the caller.
  const char* call = static_cast<const char*>(returnAddress) - 1;
  Dl_info info{};
  if (!dladdr(call, &info)) return {};
  if (!info.dli_sname) {
    const std::string program = std::filesystem::path(info.dli_fname).filename();
    if (program.starts_with("libc.") || program.starts_with("libstdc++.")) return {};
    return fmt::format("{}+{:#x}\n", program, call - static_cast<const char*>(info.dli_fbase));
  }

  const std::string name = QualifiedName(Demangle(info.dli_sname));
  const bool isPlumbing = std::ranges::any_of(kPlumbing, [&](auto start) { return name.starts_with(start); });
  return isPlumbing ? "" : name + "\n";
}

}  // namespace

std::string StackTracer::Capture() {
  std::array<void*, 32> frames{};
  const int count = backtrace(frames.data(), frames.size());
  std::string trace;
  for (const void* frame : std::span(frames).first(count)) {
    const auto [line, isNew] = _lines.try_emplace(frame);
    if (isNew) line->second = LineOf(frame);
    trace += line->second;
  }
  return trace;
}

}  // namespace Engine
