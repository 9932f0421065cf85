#include "editor/command_line/command_line.h"

#include "editor/core/in_game_editor.h"
#include "editor/style/tool_kit.h"

namespace Tarnic::InGame::Editor {

CommandLine::CommandLine(MobileInputField& field) : _mobileInputField(field) {
  field.inputUpdated.Add(this, &CommandLine::OnInputFieldChanged);
}

void CommandLine::SetupCommands(const std::vector<ExposedClass>& classes) {
  _autoCompleter.InitCommands(SortRepresentationsByGroups(classes));
  _currentCommandString = _mobileInputField->Text();
  _commandHistory.LoadCommands();
}

void CommandLine::TryAutoComplete() {
  std::string completion = _currentCommandString;
  if (Complete(completion)) ShowCompletion(completion);
}

void CommandLine::TryLaunchCommand() {
  const std::string command = _mobileInputField->Text();
  if (!_autoCompleter.HasPendingCommand()) {
    // The field keeps what was typed, whose arguments win over the current values that a completion shows.
    _autoCompleter.ClearCommands("");
    std::string completion = command;
    if (!Complete(completion)) return;
    if (!_autoCompleter.HasPendingCommand()) return ShowCompletion(completion);
  }

  const auto arguments = _autoCompleter.GetCommandParameters(command);
  if (!arguments) return;
  _commandHistory.AddCommand(command);
  _autoCompleter.LaunchCommand(*arguments);

  _mobileInputField->EditText("");
  OnInputFieldChanged();
  InGameEditor::Instance()->InvokeMethodPopup();
}

void CommandLine::Clear() {
  _mobileInputField->Clear();
  OnInputFieldChanged();
}

void CommandLine::OnInputFieldChanged() {
  _currentCommandString = _mobileInputField->Text();
  _autoCompleter.ClearCommands(_currentCommandString);
  if (_currentCommandString.empty()) emptied.Raise();
}

bool CommandLine::Complete(std::string& text) {
  if (!_autoCompleter.TryAutoComplete(text)) return false;
  Log::Info("found type for " + _currentCommandString);
  return true;
}

void CommandLine::ShowCompletion(const std::string& completion) {
  _mobileInputField->EditText(completion);
  completed.Raise(_autoCompleter);
}

void CommandLine::Recall(const std::string& command) {
  _mobileInputField->EditText(command);
  OnInputFieldChanged();
}

CommandLine& AddCommandLine(const Theme::Node& parent) {
  const auto footer =
      Tool::AddPlate(parent, "EditorFooter", Tool::kStripe).Column(Tool::kGap, {Tool::kMargin, Tool::kGap});
  const auto field = Tool::AddTextField(footer, "CommandField", "group:instance:member(arguments)");
  auto& line = footer.Add<CommandLine>(field.Add<MobileInputField>(*field));

  const auto buttons = Theme::AddRow(footer, "Buttons", Tool::kGap);
  Tool::AddIconButton(buttons, "HistoryUp", "up").Width(64).OnClick(&line, &CommandLine::UpdateToPreviousCommand);
  Tool::AddIconButton(buttons, "HistoryDown", "down").Width(64).OnClick(&line, &CommandLine::UpdateToNextCommand);
  Tool::AddButton(buttons, "CompleteCommand", "Complete", Tool::kRaised, "tab")
      .Flex()
      .OnClick(&line, &CommandLine::TryAutoComplete);
  Tool::AddButton(buttons, "LaunchCommand", "Run", Tool::kAccent, "enter")
      .Flex()
      .OnClick(&line, &CommandLine::TryLaunchCommand);
  return line;
}

}  // namespace Tarnic::InGame::Editor
