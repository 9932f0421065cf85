#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace Sdk {

/// What a stand-in was given, oldest first. It keeps only the latest, since a game may run for days.
template <class Call>
class RecentCalls : public std::deque<Call> {
 public:
  static constexpr std::size_t kCapacity = 256;

  void Record(Call call) {
    if (this->size() == kCapacity) this->pop_front();
    this->push_back(std::move(call));
  }
};

}  // namespace Sdk
