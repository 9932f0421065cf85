#include "editor/command_line/command_history.h"

#include "engine/core/log.h"
#include "engine/data/text.h"
#include "engine/io/preferences.h"
#include "framework/prelude.h"

namespace Tarnic::InGame::Editor {

void CommandHistory::AddCommand(std::string command) {
  _commandsList.push_back(std::move(command));
  if (std::ssize(_commandsList) > _bufferSize) _commandsList.erase(_commandsList.begin());
  Rewind();
  SaveCommands();
}

std::string CommandHistory::GetPreviousCommand() {
  if (_commandsList.empty()) return {};
  int index = _previousBufferIndex - (_lastCommandType == CommandType::NEXT ? 1 : 0);
  if (index < 0) index = Newest();
  _previousBufferIndex = index - 1;
  _lastCommandType = CommandType::PREV;
  return _commandsList[index];
}

std::string CommandHistory::GetNextCommand() {
  const int index = _previousBufferIndex + (_lastCommandType == CommandType::PREV ? 2 : 1);
  if (index > Newest()) {
    Rewind();
    return {};
  }
  _previousBufferIndex = index;
  _lastCommandType = CommandType::NEXT;
  return _commandsList[index];
}

void CommandHistory::LoadCommands() {
  _commandsList = Text::Split(Preferences::Instance().GetString(COMMANDS_LIST_KEY), COMMANDS_SEPARATOR);
  Rewind();
}

void CommandHistory::SaveCommands() const {
  const std::string joined = Text::Join(_commandsList, {&COMMANDS_SEPARATOR, 1});
  Preferences::Instance().SetString(COMMANDS_LIST_KEY, joined);
  Log::Info("historic of commands : " + joined);
}

void CommandHistory::ClearCommandsHistory() {
  _commandsList.clear();
  Rewind();
  SaveCommands();
}

void CommandHistory::Rewind() {
  _previousBufferIndex = Newest();
  _lastCommandType = CommandType::NONE;
}

}  // namespace Tarnic::InGame::Editor
