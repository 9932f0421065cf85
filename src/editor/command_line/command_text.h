#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/expose/exposed_representations.h"

namespace Tarnic::InGame::Editor {

/// A command, "group:instance:member(arguments)", taken apart. What it lacks is empty.
struct CommandText {
  static constexpr char COMMAND_SEPARATOR = ':';

  std::string group;
  std::string instance;
  /// With its arguments, which may themselves hold the separator.
  std::string member;

  [[nodiscard]] static CommandText Parse(std::string_view text);
  [[nodiscard]] std::string ToString() const;
  /// The member part without its arguments.
  [[nodiscard]] std::string RemoteParametersFromCommandkey() const { return member.substr(0, member.find('(')); }

  /// Replaces the first of `arguments` by those typed, each converted to its type. False, with an error in the log,
  /// when one does not convert.
  [[nodiscard]] bool TryParseParameters(const std::vector<const Reflection::ValueType*>& types,
                                        std::vector<Value>& arguments) const;
};

}  // namespace Tarnic::InGame::Editor
