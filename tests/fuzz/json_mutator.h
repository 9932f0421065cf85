#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Fuzz {

using ByteMutator = std::string (*)(std::string bytes, size_t maxSize);

/// Changes some values of a JSON document, mostly to extreme ones, and leaves it well formed, so that the mutant gets
/// past the parser. Answers nothing for any other text, and now and then for a document: mutate its bytes instead.
[[nodiscard]] std::optional<std::string> MutateJson(std::string_view text, unsigned seed, ByteMutator mutateBytes);

}  // namespace Fuzz
