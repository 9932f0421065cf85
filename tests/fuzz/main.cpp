// libFuzzer's entry points. FUZZ_TARGET names the target; with FUZZ_LOG set, the game's log goes to standard error.

#include <cstdlib>
#include <optional>
#include <span>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "fuzz/json_mutator.h"
#include "fuzz/targets.h"

// Supplied by libFuzzer when the program is linked. It changes the data in place and returns the
// new size, which is at most maxSize.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace Fuzz {
namespace {

struct Target {
  std::string_view name;
  void (*run)(std::string_view input);
};

// A new target needs its function declared in targets.h and a row here, which also puts it in the
// list that ChooseTarget prints.
constexpr Target kTargets[] = {{"dates", Dates},
                               {"editor_commands", EditorCommands},
                               {"json", JsonText},
                               {"patches", Patches},
                               {"remote_document", RemoteDocument},
                               {"replies", Replies},
                               {"rich_text", RichText},
                               {"saves", Saves},
                               {"segmentation", Segmentation},
                               {"stored_files", StoredFiles}};

const Target& ChooseTarget() {
  const char* name = std::getenv("FUZZ_TARGET");
  for (const Target& target : kTargets) {
    // The name is null when the variable is unset, and must not be compared then.
    if (name && target.name == name) return target;
  }
  fmt::print(stderr, "Set FUZZ_TARGET to one of:\n");
  for (const Target& target : kTargets) fmt::print(stderr, "  {}\n", target.name);
  std::exit(EXIT_FAILURE);
}

/// libFuzzer mutates only inputs that reached something new. In a build without coverage, each is made to count as new.
void CountAsNew([[maybe_unused]] std::string_view input) {
#if !__has_feature(coverage_sanitizer)
  // libFuzzer reads this section as further coverage counters. The input's hash picks one of 4096,
  // so two inputs that share a slot look alike to it.
  [[gnu::used, gnu::section("__libfuzzer_extra_counters")]] static uint8_t counters[4096];
  counters[std::hash<std::string_view>()(input) % std::size(counters)] = 1;
#endif
}

std::string MutateBytes(std::string bytes, size_t maxSize) {
  const size_t size = std::min(bytes.size(), maxSize);
  // The buffer first grows to the full limit, for the mutator writes in place, and is then trimmed
  // to the size it returns. The old size is taken before that: a text of 10 bytes with a limit of
  // 42 is passed on as 10 bytes in a buffer of 42.
  bytes.resize(maxSize);
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, maxSize));
  return bytes;
}

}  // namespace

void Require(bool holds, std::string_view expectation) {
  if (holds) return;
  fmt::print(stderr, "Expected that {}.\n", expectation);
  // Aborting makes libFuzzer report a crash and keep the input, in any build.
  std::abort();
}

}  // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Chosen at the first input and kept for the whole run.
  static const Fuzz::Target& target = Fuzz::ChooseTarget();
  std::optional<Engine::LogListener> printer;
  if (std::getenv("FUZZ_LOG")) printer.emplace(Engine::PrintToStandardError);

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Fuzz::CountAsNew(input);
  target.run(input);
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  const std::optional<std::string> mutant =
      Fuzz::MutateJson({reinterpret_cast<const char*>(data), size}, seed, Fuzz::MutateBytes);
  // A mutant too large for the buffer is discarded; the data is still untouched, so its bytes can
  // be mutated instead.
  if (!mutant || mutant->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  return mutant->copy(reinterpret_cast<char*>(data), maxSize);
}
