/*
 * Completes a typed command in three stages: group, instance, member. Repeated calls step through
 * the matches, because the last choice at each stage is remembered and the next call moves on from
 * it. A stage whose successor has already been typed stays put, so the stepping happens at the
 * last part in the text. Once a member is chosen, its parameters can be parsed and the command
 * launched on the remembered instance. ClearCommands drops the choices that an edited text no
 * longer names.
 */
#include "editor/command_line/auto_completer.h"

#include <algorithm>

#include "editor/command_line/input_command_helper.h"
#include "engine/data/text.h"

namespace Tarnic::InGame::Editor {
namespace {

using InputCommandHelper::ContainsString;

/// One way to complete a part.
struct Match {
  // Text that is compared with the typed part.
  std::string name;
  // True for the match picked by the previous completion.
  bool isChosen = false;
  // Points into the completer's _inputCommands, so it holds only as long as that list is
  // unchanged.
  const InputCommand* command = nullptr;
  Ref<Owner> instance;
  const ParentExposedRepresentation* member = nullptr;
};

/// The match after the chosen one, round and round. With none chosen, the one named in full or else the first.
const Match& NextMatch(const std::vector<Match>& matches, std::string_view typed) {
  auto next = std::ranges::find_if(matches, &Match::isChosen);
  if (next != matches.end()) {
    ++next;
  } else {
    next = std::ranges::find(matches, typed, &Match::name);
    if (next == matches.end()) {
      next =
          std::ranges::find_if(matches, [&](const Match& match) { return Text::EqualsIgnoreCase(match.name, typed); });
    }
  }
  return next == matches.end() ? matches.front() : *next;
}

}  // namespace

std::vector<InputCommand> SortRepresentationsByGroups(const std::vector<ExposedClass>& classes) {
  std::vector<InputCommand> commands;
  for (const ExposedClass& exposed : classes) {
    OrderedMap<std::string, std::vector<const ParentExposedRepresentation*>> groups;
    for (const ParentExposedRepresentation* member : exposed.members) groups[member->GroupName()].push_back(member);
    // One entry for each group of each class, so classes that share a group name give several
    // entries with that name.
    for (const auto& [name, members] : groups) commands.push_back({name, members, exposed.instances});
  }
  return commands;
}

void AutoCompleter::InitCommands(std::vector<InputCommand> commands) {
  // Must come before the assignment, as _prevInputCommand points into the list about to be
  // replaced.
  ClearCommands("");
  _inputCommands = std::move(commands);
}

// False leaves the text untouched. If the group is found but no instance, the text is still
// rewritten with the completed group.
bool AutoCompleter::TryAutoComplete(std::string& text) {
  CommandText command = CommandText::Parse(text);
  if (!TryFindInputCommand(command)) return false;
  if (TryFindInstance(command)) TryFindCommandRepresentation(command);
  text = command.ToString();
  return true;
}

bool AutoCompleter::TryFindInputCommand(CommandText& command) {
  const auto isChosen = [&](const std::string& name) {
    return _prevInputCommand && _prevInputCommand->groupName == name;
  };
  // An instance has been typed after the chosen group, so the group stays and the stepping moves
  // on to the instance.
  if (!command.instance.empty() && isChosen(command.group)) return true;

  std::vector<Match> matches;
  for (const InputCommand& group : _inputCommands) {
    // Lists a shared group name once, or stepping would stop at it several times. The first entry
    // stands for the name, and TryFindInstance later corrects the choice.
    const bool isListed = std::ranges::find(matches, group.groupName, &Match::name) != matches.end();
    if (isListed || !ContainsString(group.groupName, command.group)) continue;
    matches.push_back({group.groupName, isChosen(group.groupName), &group});
  }
  if (matches.empty()) return false;

  const Match& next = NextMatch(matches, command.group);
  // A lone match that was already chosen comes round to itself; the remembered instance then
  // stays.
  if (!next.isChosen) {
    _prevInputCommand = next.command;
    ForgetInstance();
  }
  command.group = next.name;
  return true;
}

bool AutoCompleter::TryFindInstance(CommandText& command) {
  // The same rule one stage further: with a member typed, the chosen instance stays.
  if (!command.member.empty() && _prevInstance && GetInstanceName(_prevInstance.Get()) == command.instance) return true;

  std::vector<Match> matches;
  for (const InputCommand& group : _inputCommands) {  // several classes may share the group's name
    if (group.groupName != command.group) continue;
    for (const Ref<Owner>& instance : group.instances) {
      const bool isChosen = &group == _prevInputCommand && instance == _prevInstance;
      matches.push_back({GetInstanceName(instance.Get()), isChosen, &group, instance});
    }
  }
  // Counted before the filter, so a lone instance is taken even if the typed text does not match
  // its name, and a null one is still dropped.
  const bool isOnlyOne = matches.size() == 1;  // then it needs no naming
  std::erase_if(matches, [&](const Match& match) {
    return !match.instance || !(isOnlyOne || ContainsString(match.name, command.instance));
  });
  if (matches.empty()) {
    ForgetInstance();
    return false;
  }

  const Match& next = NextMatch(matches, command.instance);
  if (!next.isChosen) _prevCommandRepresentation = nullptr;
  // The instance may belong to another class with the same group name, and the member search must
  // use that class's list.
  _prevInputCommand = next.command;
  _prevInstance = next.instance;
  command.instance = next.name;
  return true;
}

// Runs only after TryFindInstance has succeeded, since it relies on the remembered group and
// instance. The typed text is looked for in the command key, while NextMatch compares it with the
// plain name.
void AutoCompleter::TryFindCommandRepresentation(CommandText& command) {
  command.member = command.RemoteParametersFromCommandkey();
  std::vector<Match> matches;
  for (const ParentExposedRepresentation* member : _prevInputCommand->exposedRepresentations) {
    if (!ContainsString(member->GetCommandKey(_prevInstance.Get()), command.member)) continue;
    matches.push_back({.name = member->Name(), .isChosen = member == _prevCommandRepresentation, .member = member});
  }

  // With no match the earlier choice is dropped too, so a stale member can't be launched for this
  // text.
  _prevCommandRepresentation = matches.empty() ? nullptr : NextMatch(matches, command.member).member;
  if (_prevCommandRepresentation) command.member = _prevCommandRepresentation->GetCommandKey(_prevInstance.Get());
}

// Goes from group to member, since losing a group also loses the instance, and losing an instance
// loses the member. Choices that the text still names are kept.
void AutoCompleter::ClearCommands(std::string_view text) {
  const CommandText command = CommandText::Parse(text);
  if (_prevInputCommand && _prevInputCommand->groupName != command.group) _prevInputCommand = nullptr;
  if (!_prevInputCommand || !_prevInstance || GetInstanceName(_prevInstance.Get()) != command.instance) {
    ForgetInstance();
  }
  if (_prevCommandRepresentation && _prevCommandRepresentation->Name() != command.RemoteParametersFromCommandkey()) {
    _prevCommandRepresentation = nullptr;
  }
}

// A member is chosen for a particular instance, so the two are dropped together.
void AutoCompleter::ForgetInstance() {
  _prevInstance = nullptr;
  _prevCommandRepresentation = nullptr;
}

// A member must have been chosen, as it is dereferenced at once. Its present values are the
// starting arguments handed to the parser; text that fails to parse gives nullopt.
std::optional<std::vector<Value>> AutoCompleter::GetCommandParameters(std::string_view text) const {
  const ParentExposedRepresentation& member = *_prevCommandRepresentation;
  const std::vector<const Reflection::ValueType*> types = member.ArgumentTypes();
  std::vector<Value> arguments = member.Get(_prevInstance.Get());
  if (dynamic_cast<const ExposedMethodRepresentation*>(&member)) {
    // The pair of quotes that a text parameter starts with is only for show.
    std::ranges::replace(arguments, Value("\"\""), Value(""));
  }
  if (!CommandText::Parse(text).TryParseParameters(types, arguments)) return std::nullopt;
  return arguments;
}

// Needs a chosen member as well. The arguments should come from GetCommandParameters for that same
// member, so that they fit its types.
void AutoCompleter::LaunchCommand(std::span<const Value> arguments) const {
  _prevCommandRepresentation->Set(_prevInstance.Get(), arguments);
}

}  // namespace Tarnic::InGame::Editor
