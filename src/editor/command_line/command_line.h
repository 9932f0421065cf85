#pragma once

#include <string>
#include <vector>

#include "editor/command_line/auto_completer.h"
#include "editor/command_line/command_history.h"
#include "editor/command_line/mobile_input_field.h"
#include "presentation/theme/element.h"

namespace Tarnic::InGame::Editor {

/// The editor's footer: a field for "group:instance:member(arguments)", with completion and history.
class CommandLine final : public Component {
 public:
  explicit CommandLine(MobileInputField& field);

  /// A completion has been written into the field.
  Signal<const AutoCompleter&> completed;
  /// The text is gone, and with it whatever was completed.
  Signal<> emptied;

  /// Takes the classes to complete from, and loads the history.
  void SetupCommands(const std::vector<ExposedClass>& classes);

  void TryAutoComplete();
  void UpdateToPreviousCommand() { Recall(_commandHistory.GetPreviousCommand()); }
  void UpdateToNextCommand() { Recall(_commandHistory.GetNextCommand()); }
  /// Runs what the text names, completing it first if need be. A failure of the member reaches the caller.
  void TryLaunchCommand();

  void Clear();
  void ClearCommandsHistory() { _commandHistory.ClearCommandsHistory(); }
  [[nodiscard]] bool IsEditing() const { return _mobileInputField->IsEditing(); }

 private:
  static constexpr int kHistorySize = 30;

  void OnInputFieldChanged();
  [[nodiscard]] bool Complete(std::string& text);
  void ShowCompletion(const std::string& completion);
  void Recall(const std::string& command);

  Ref<MobileInputField> _mobileInputField;
  AutoCompleter _autoCompleter;
  CommandHistory _commandHistory{kHistorySize};
  /// The text as typed. The field may show a completion of it instead.
  std::string _currentCommandString;
};

/// Builds the field and its buttons as the last child of `parent`.
CommandLine& AddCommandLine(const Theme::Node& parent);

}  // namespace Tarnic::InGame::Editor
