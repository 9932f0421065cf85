/*
 * Reads a script line by line and turns each line into a call on the player, a longer run of
 * automatic play, or a line of JSON on the output. Run numbers the lines and gives errors their
 * context; RunLine picks the command by its first word and hands it the rest as Arguments, which
 * the command consumes from the end. Error counts and the figures of the last screenshot are kept
 * between lines for the state command.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <csignal>
#include <functional>
#include <istream>
#include <map>
#include <ostream>

#include "engine/data/json.h"
#include "engine/data/numbers.h"
#include "engine/data/text.h"
#include "engine/graphics/image.h"
#include "engine/platform/display.h"
#include "engine/scene/scene_manager.h"
#include "playtest/game_state.h"
#include "playtest/keen_player.h"
#include "playtest/monkey.h"
#include "playtest/newcomer.h"
#include "playtest/targets.h"

namespace Playtest {

using namespace Engine;

namespace {

/// About thirty years; the device's clocks would overflow at ten times that.
constexpr float kMostSeconds = 1e9f;

Vec2 OnScreen(Vec2 point) {
  if (!Rect{{0, 0}, GetPlatform().Screen().size}.Contains(point)) throw Failure("that point is off the screen");
  return point;
}

Key KeyNamed(std::string_view name) {
  constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"enter", Key::Enter}, {"return", Key::Enter},        {"escape", Key::Escape}, {"tab", Key::Tab},
      {"left", Key::Left},   {"right", Key::Right},         {"up", Key::Up},         {"down", Key::Down},
      {"home", Key::Home},   {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"end", Key::End},
      {"copy", Key::Copy},   {"selectall", Key::SelectAll}, {"paste", Key::Paste},   {"cut", Key::Cut},
      {"space", Key::Other}};
  for (const auto& [known, key] : kKeys) {
    if (Text::EqualsIgnoreCase(name, known)) return key;
  }
  throw Failure(fmt::format("there is no key named \"{}\"", name));
}

}  // namespace

/// The words of one line. A name may hold blanks, so numbers are taken from the end and the name is what remains.
class Script::Arguments {
 public:
  // Only views the line that Run holds, so it must not outlive that line.
  explicit Arguments(std::string_view text) : _text(Text::Trim(text)) {}

  // Leaves the text as it was when the last word is no finite number, so a caller can go on to
  // read that word as part of a name.
  [[nodiscard]] std::optional<float> TakeOptionalNumber() {
    const auto number = ParseNumber<float>(LastWord());
    if (!number || !std::isfinite(*number)) return std::nullopt;
    DropLastWord();
    return number;
  }
  [[nodiscard]] float TakeNumber() {
    const auto number = TakeOptionalNumber();
    if (!number) throw Failure("a number is missing");
    return *number;
  }
  [[nodiscard]] float TakeSeconds() {
    const float seconds = TakeNumber();
    if (seconds < 0 || seconds > kMostSeconds) throw Failure(fmt::format("seconds go from 0 to {}", kMostSeconds));
    return seconds;
  }
  // The y comes off first because it stands last: "100 200" yields 200, then 100.
  [[nodiscard]] Vec2 TakePoint() {
    const float y = TakeNumber();
    return {TakeNumber(), y};
  }
  [[nodiscard]] bool TakeFlag(std::string_view word) {
    if (LastWord() != word) return false;
    DropLastWord();
    return true;
  }
  // Takes all that remains, blanks included, so numbers and flags must be taken before it.
  [[nodiscard]] std::string TakeText() {
    if (_text.empty()) throw Failure("a name is missing");
    return std::string(std::exchange(_text, {}));
  }
  void ExpectEnd() const {
    if (!_text.empty()) throw Failure(fmt::format("\"{}\" was not expected", _text));
  }

 private:
  // Without a blank, rfind gives npos, and adding 1 wraps it to 0, so a single word comes back
  // whole and an empty text stays empty.
  [[nodiscard]] std::string_view LastWord() const { return _text.substr(_text.rfind(' ') + 1); }
  // Trimming again removes the blank before the dropped word; otherwise the next last word would
  // be empty.
  void DropLastWord() { _text = Text::Trim(_text.substr(0, _text.size() - LastWord().size())); }

  std::string_view _text;
};

// Counts from construction on, so errors logged while the game starts are included if the script
// is made before it.
Script::Script(Player& player, std::ostream& output)
    : _player(player), _output(output), _errorCounter([this](const LogEntry& entry) { _errors += entry.IsError(); }) {}

void Script::Run(std::istream& lines) {
  std::string text;
  // Blank lines and remarks count too, so the number matches the one in a text editor.
  for (int number = 1; std::getline(lines, text); ++number) {
    const std::string_view line = Text::Trim(text);
    try {
      if (!line.empty() && !line.starts_with('#')) RunLine(line);
      // Checked after each line, the last included, so a game that quits always fails the script.
      if (Runtime::Current().IsQuitRequested()) throw Failure("the game has quit");
    } catch (const std::exception& error) {
      throw Failure(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
  }
}

void Script::RunLine(std::string_view line) {
  // For a line of one word, find gives npos; the verb is then the whole line and the arguments are
  // empty.
  const std::string_view verb = line.substr(0, line.find(' '));
  Arguments arguments(line.substr(verb.size()));

  const std::map<std::string_view, std::function<void()>> commands = {
      {"wait", [&] { _player.RunSeconds(arguments.TakeSeconds()); }},
      {"until",
       [&] {
         // Seconds are optional and come last, so a name that ends in a number needs them: "until
         // Lane 3 30" waits 30 s for "Lane 3".
         const double seconds = arguments.TakeOptionalNumber().value_or(Player::kPatienceSeconds);
         _player.WaitFor(arguments.TakeText(), seconds);
       }},
      {"tap", [&] { Tap(arguments); }},
      {"hold",
       [&] {
         const float seconds = arguments.TakeSeconds();
         _player.Hold(arguments.TakeText(), seconds);
       }},
      {"drag",
       [&] {
         // The end point is last on the line and so is taken first: "drag 10 20 30 40" goes from
         // (10, 20) to (30, 40).
         const Vec2 to = arguments.TakePoint();
         _player.Drag(arguments.TakePoint(), to);
       }},
      {"pinch", [&] { _player.Pinch(arguments.TakeNumber()); }},
      {"key", [&] { _player.PressKey(KeyNamed(arguments.TakeText())); }},
      {"type", [&] { _player.Type(arguments.TakeText()); }},
      {"away", [&] { _player.StayAway(arguments.TakeSeconds()); }},
      {"start", [&] { ReachFreePark(_player); }},
      {"autoplay",
       [&] {
         // The flag follows the seconds, as in "autoplay 600 ads", and has to come off before the
         // number can be read.
         const bool takesOffers = arguments.TakeFlag("ads");
         KeenPlayer(_player, takesOffers).Play(arguments.TakeSeconds());
       }},
      {"monkey", [&] { PlayAtRandom(_player, arguments.TakeSeconds()); }},
      {"shot", [&] { Shoot(arguments.TakeText()); }},
      {"tappable", [&] { PrintTappable(); }},
      {"marked", [&] { PrintMarked(); }},
      {"state", [&] { PrintState(); }},
      {"kill", [] { std::raise(SIGKILL); }},
  };
  const auto command = commands.find(verb);
  if (command == commands.end()) throw Failure("there is no such command");
  command->second();
  // Leftover words are noticed only once the command has run, so its effects have already happened
  // when this throws.
  arguments.ExpectEnd();
}

void Script::Tap(Arguments& arguments) {
  // Tries on a copy, which leaves the original whole for a name. "tap 100 200" is a point; in "tap
  // Lane 3" the second try meets "Lane", so the name "Lane 3" is tapped.
  Arguments asPoint = arguments;
  if (asPoint.TakeOptionalNumber() && asPoint.TakeOptionalNumber()) return _player.Tap(OnScreen(arguments.TakePoint()));
  _player.Tap(arguments.TakeText());
}

void Script::Shoot(const std::string& file) {
  WritePng(GetDisplay().Screenshot(), file);
  // Kept for PrintState, whose drawing figures therefore belong to the last shot and not to the
  // present frame.
  _lastShot = GetDisplay().LastFrame();
}

void Script::PrintTappable() {
  Json names = Json::Array();
  for (const Target& target : FindTargets()) names.Add(target.name);
  // The flush matters: a reader on a pipe gets the answer at once, and nothing is left in the
  // buffer when a later "kill" ends the process.
  _output << names << std::endl;
}

/// The buttons whose mark says that what they lead to is affordable.
void Script::PrintMarked() {
  Json names = Json::Array();
  for (const Target& target : FindTargets()) {
    const SceneObject* object = Scenes().FindObject(target.name);
    // Targets without a mark are passed over, as are those whose mark is hidden.
    const SceneObject* mark = object ? object->Find("AffordableMark") : nullptr;
    if (mark && mark->IsActiveInHierarchy()) names.Add(target.name);
  }
  _output << names << std::endl;
}

void Script::PrintState() {
  Json state = GameState();
  state.Set("errors", _errors.load()).Set("drawCalls", _lastShot.drawCalls).Set("triangles", _lastShot.triangles);
  _output << state << std::endl;
}

}  // namespace Playtest
