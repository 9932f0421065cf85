#pragma once

#include <benchmark/benchmark.h>

namespace Bench {

/// Counts the disk syncs and the network calls of the whole process, its libraries included: this program puts its own
/// functions of those names in front of the C library's.
class BlockingCalls {
 public:
  /// Counts from now.
  BlockingCalls();

  /// As `main_syncs` and `main_network_calls`; `other_syncs` and `other_network_calls` show that the count sees them.
  void Report(benchmark::State& state) const;
};

}  // namespace Bench
