#include "editor/command_line/command_text.h"

#include <fmt/format.h>

#include "engine/data/text.h"

namespace Tarnic::InGame::Editor {

CommandText CommandText::Parse(std::string_view text) {
  const auto takePart = [&text](size_t searchFrom) {
    const size_t end = text.find(COMMAND_SEPARATOR, searchFrom);
    std::string part(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return part;
  };
  CommandText command{.group = takePart(0), .instance = takePart(0)};
  const bool hasArguments = text.find('(') < text.find(COMMAND_SEPARATOR);
  command.member = takePart(hasArguments ? text.find(')') : 0);
  return command;
}

std::string CommandText::ToString() const {
  const std::string start = group + COMMAND_SEPARATOR + instance;
  return instance.empty() ? start : start + COMMAND_SEPARATOR + member;
}

bool CommandText::TryParseParameters(const std::vector<const Reflection::ValueType*>& types,
                                     std::vector<Value>& arguments) const {
  const size_t open = member.rfind('(');
  const size_t close = member.rfind(')');
  if (open == std::string::npos || close == std::string::npos) return true;
  if (open > close) {
    Log::Error(fmt::format("The parentheses of '{}' do not match.", member));
    return false;
  }

  const std::vector<std::string> parts = Text::Split(member.substr(open + 1, close - open - 1), ',');
  for (size_t i = 0; i < std::min(parts.size(), arguments.size()); ++i) {
    try {
      arguments[i] = types[i]->convert(Text::Replace(parts[i], "\"", ""));
    } catch (const std::exception& error) {
      Log::Error(fmt::format("Argument {} of '{}' must be a {}: {}", i + 1, member, types[i]->fullName, error.what()));
      return false;
    }
  }
  return true;
}

}  // namespace Tarnic::InGame::Editor
