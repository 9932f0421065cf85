#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarnic::InGame::Editor {

/// The last commands launched, kept in the preferences, and a position from which to walk through them.
class CommandHistory {
 public:
  static constexpr std::string_view COMMANDS_LIST_KEY = "ingame_editor_commands_history";
  static constexpr char COMMANDS_SEPARATOR = '|';

  explicit CommandHistory(int bufferSize) : _bufferSize(bufferSize) {}

  void AddCommand(std::string command);
  /// The newest, then older ones, and after the oldest the newest again.
  [[nodiscard]] std::string GetPreviousCommand();
  /// Back towards the newest, and past it the empty text.
  [[nodiscard]] std::string GetNextCommand();

  void LoadCommands();
  void SaveCommands() const;
  void ClearCommandsHistory();

 private:
  enum class CommandType { NONE, PREV, NEXT };

  [[nodiscard]] int Newest() const { return static_cast<int>(_commandsList.size()) - 1; }
  void Rewind();

  /// Oldest first.
  std::vector<std::string> _commandsList;
  int _bufferSize;
  int _previousBufferIndex = 0;
  CommandType _lastCommandType = CommandType::NONE;
};

}  // namespace Tarnic::InGame::Editor
