/*
 * Turns C++ type symbols into readable names with the ABI's demangler.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string Demangle(const char* symbol) {
  // The demangler allocates its answer with malloc, hence free; a null answer means failure and
  // falls back to the symbol.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : symbol;
}

std::string DottedTypeName(std::type_index type) {
  std::string name = Demangle(type.name());
  for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
  return name;
}

}  // namespace Engine
