#pragma once

#include <string>
#include <typeindex>

namespace Engine {

/// The readable form of a linker symbol, or the symbol itself when it has none.
[[nodiscard]] std::string Demangle(const char* symbol);

/// A type's namespaces and name joined by dots, as in "Tarnic.Scenes.ScenesService".
[[nodiscard]] std::string DottedTypeName(std::type_index type);

}  // namespace Engine
