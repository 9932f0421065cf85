#include "framework/extensions/dictionary_extensions.h"

#include <variant>

namespace Tarnic::Extensions::DictionaryExtensions {

Json ConvertToJSON(const ValueMap& dictionary) {
  Json object = Json::Object();
  for (const auto& [key, value] : dictionary) {
    const auto addIfPlain = [&]<class T>(const T& held) {
      if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) object.Set(key, held);
      if constexpr (std::same_as<T, std::monostate>) object.Set(key, nullptr);
    };
    std::visit(addIfPlain, value.Get());
  }
  return object;
}

}  // namespace Tarnic::Extensions::DictionaryExtensions
