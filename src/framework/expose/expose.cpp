#include "framework/expose/expose.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/data/text.h"

namespace Tarnic::InGame::Editor {

Reflection::MethodInfo& ExposedMembers::AddMethod(std::string_view declaration, const TypeList& parameterTypes) {
  std::string list(declaration);
  std::erase_if(list, [](char character) { return character == ' ' || character == ')'; });
  const std::vector<std::string> names = Text::Split(Text::Replace(list, "(", ","), ',', Text::EmptyPieces::Drop);
  if (names.size() != parameterTypes.size() + 1) {
    throw std::logic_error(fmt::format("\"{}\" must name {} parameters.", declaration, parameterTypes.size()));
  }

  Reflection::MethodInfo& method = _type.methods.emplace_back();
  method.name = names.front();
  for (size_t i = 0; i < parameterTypes.size(); ++i) method.parameters.push_back({names[i + 1], parameterTypes[i]});
  return method;
}

}  // namespace Tarnic::InGame::Editor
