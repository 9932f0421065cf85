#include "engine/data/text.h"
#include "fuzz/targets.h"
#include "support/editor/workbench_test.h"

namespace Fuzz {
namespace {

/// The staff editor, open on a member of every kind.
class EditorSession final : public Testing::WorkbenchTest {
 public:
  EditorSession() { SetUp(); }
  ~EditorSession() override { Quit(); }

  /// Types a line and launches it. A tab in it asks for a completion.
  void Enter(std::string_view line) {
    if (!player.TryTap("CommandField")) return;  // an earlier command has closed the editor
    PressKey(Engine::Key::Cut);
    const std::vector<std::string> pieces = Engine::Text::Split(line, '\t');
    for (const std::string& piece : pieces) {
      if (&piece != &pieces.front()) PressKey(Engine::Key::Tab);
      Type(piece);
    }
    PressKey(Engine::Key::Enter);
  }

 private:
  void TestBody() override {}
};

}  // namespace

void EditorCommands(std::string_view input) {
  constexpr size_t kMostBytes = 600;  // each line and each tab takes frames
  EditorSession session;
  for (const std::string& line : Engine::Text::Split(input.substr(0, kMostBytes), '\n')) session.Enter(line);
}

}  // namespace Fuzz
