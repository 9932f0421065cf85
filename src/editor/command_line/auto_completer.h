#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/command_line/command_text.h"
#include "editor/core/exposed_types.h"

namespace Tarnic::InGame::Editor {

/// The members of one class that share a group name.
struct InputCommand {
  std::string groupName;
  std::vector<const ParentExposedRepresentation*> exposedRepresentations;
  std::vector<Ref<Owner>> instances;
};

/// The groups of each class, in order of first appearance.
[[nodiscard]] std::vector<InputCommand> SortRepresentationsByGroups(const std::vector<ExposedClass>& classes);

/// Completes each part of a command and remembers what it chose. Completing the same text again steps to the next
/// match, and from the last to the first; a name typed in full is the first to be chosen.
class AutoCompleter {
 public:
  /// Forgets the choices.
  void InitCommands(std::vector<InputCommand> commands);

  /// False, with the text unchanged, when no group matches.
  [[nodiscard]] bool TryAutoComplete(std::string& text);
  /// Forgets each choice that the text does not name, and those that depend on it.
  void ClearCommands(std::string_view text);

  /// Null while none is chosen.
  [[nodiscard]] const InputCommand* PrevInputCommand() const { return _prevInputCommand; }
  [[nodiscard]] const Ref<Owner>& PrevInstance() const { return _prevInstance; }
  [[nodiscard]] bool HasPendingCommand() const { return _prevInstance && _prevCommandRepresentation; }

  // For a pending command.
  /// What it runs with: the arguments in `text`, then the current values. Nothing when one does not convert.
  [[nodiscard]] std::optional<std::vector<Value>> GetCommandParameters(std::string_view text) const;
  void LaunchCommand(std::span<const Value> arguments) const;

 private:
  [[nodiscard]] bool TryFindInputCommand(CommandText& command);
  [[nodiscard]] bool TryFindInstance(CommandText& command);
  void TryFindCommandRepresentation(CommandText& command);
  void ForgetInstance();

  std::vector<InputCommand> _inputCommands;
  const InputCommand* _prevInputCommand = nullptr;
  Ref<Owner> _prevInstance;
  const ParentExposedRepresentation* _prevCommandRepresentation = nullptr;
};

}  // namespace Tarnic::InGame::Editor
