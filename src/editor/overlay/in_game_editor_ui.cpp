/*
 * Runs the overlay: it fills the tree and the command line, shows one pane at a time, and reads
 * the keys. CreateUI hands one survey to both the tree and the command line, so that they agree on
 * members and instances. Keys are read in LateUpdate, which first makes sure that no other field
 * is being typed in, then serves the command line, and last looks for the open key. The open key
 * goes through InGameEditor, which in turn calls back to SetShown, SelectPane and CreateUI.
 */
#include "editor/overlay/in_game_editor_ui.h"

#include <algorithm>
#include <utility>

#include "editor/command_line/command_line.h"
#include "editor/tree/cell_tree.h"
#include "engine/core/waits.h"
#include "engine/data/text.h"
#include "engine/input/input.h"
#include "framework/expose/expose.h"
#include "framework/services/services_manager_events.h"

namespace Tarnic::InGame::Editor {
namespace {

constexpr float kInvokedPopupSeconds = 2;
constexpr Vec2 kSquareButtonSize{200, 200};
constexpr Vec2 kWideButtonSize{600, 162};

// LateUpdate walks this table in order, and several keys may act in one frame: with Tab and Enter
// together, the completion comes before the launch.
constexpr std::pair<Key, void (CommandLine::*)()> kCommandKeys[] = {{Key::Tab, &CommandLine::TryAutoComplete},
                                                                    {Key::Enter, &CommandLine::TryLaunchCommand},
                                                                    {Key::Up, &CommandLine::UpdateToPreviousCommand},
                                                                    {Key::Down, &CommandLine::UpdateToNextCommand}};

void Select(const InGameEditorUI::Pane& pane, bool isSelected) {
  for (const Ref<SceneObject>& object : pane.objects) object->SetActive(isSelected);
  // Both tabs call the same Switch, which only flips the choice. Barring the tab of the selected
  // pane is what keeps a press on it from leading away from that pane.
  pane.tab->SetInteractable(!isSelected);
}

}  // namespace

void InGameEditorUI::Expose(ExposedMembers& members) {
  members.Method("ClearCommandsHistory", &InGameEditorUI::ClearCommandsHistory);
}

InGameEditorUI::InGameEditorUI(Parts parts) : _parts(std::move(parts)) {
  // The tree follows the command line: emptying the line folds the cells, and a completion unfolds
  // the group and instance it has landed on.
  _parts.commandLine->emptied.Add(_parts.tree.Get(), &CellTree::CollapseTreeCells);
  _parts.commandLine->completed.Add(this, [this](const AutoCompleter& completer) {
    _parts.tree->ExpandTreeCells(completer.PrevInputCommand()->groupName, completer.PrevInstance());
  });
}

void InGameEditorUI::OnCreate() {
  _openConsoleKeyCode = InputCommandHelper::ChartoKeycode(InGameEditor::Instance()->openInputChar);
  if (!_openConsoleKeyCode) Log::Error("No key types the in-game editor's openInputChar.");
  ServicesManagerEvents::OnServicesInitialized().Add(this, [this] {
    // A hidden editor needs no refresh, since Show builds everything again anyway.
    if (_parts.mainView->IsActiveSelf()) RefreshOpenEditor();
  });
}

void InGameEditorUI::OnEnable() {
  if (!InGameEditor::IsAvailable()) return Object().Destroy();
  SetupButton(InGameEditor::Instance()->openEditorButtonVariables);
  SetupFPSCounter(InGameEditor::Instance()->showFPSCounter);
}

void InGameEditorUI::CreateUI() {
  // The list itself is local, but the members it points to belong to _exposedTypes and last as
  // long as this component.
  const std::vector<ExposedClass> classes = _exposedTypes.Survey();
  _parts.tree->CreateClassesCells(classes);
  _parts.commandLine->SetupCommands(classes);
}

/// A start or restart under the open editor brings new command objects, which fetch their services a frame later.
Routine InGameEditorUI::RefreshOpenEditor() {
  co_await Frames(2);
  CreateUI();
}

void InGameEditorUI::SelectPane(bool isConsole) const {
  Select(_parts.editorPane, !isConsole);
  Select(_parts.consolePane, isConsole);
}

void InGameEditorUI::Hide() const {
  _parts.commandLine->Clear();
  InGameEditor::Instance()->Close();
}

void InGameEditorUI::ClearCommandsHistory() const { _parts.commandLine->ClearCommandsHistory(); }

void InGameEditorUI::LateUpdate() {
  // The Return that ends an edit is that field's too, although the field has let go of the keyboard by now.
  const bool wasTypingElsewhere = std::exchange(_isTypingElsewhere, IsTypingElsewhere());
  // If a field lets go in frame 10, the earlier answer is still true and that frame's Enter is
  // ignored; from frame 11 on Enter launches commands again.
  if (wasTypingElsewhere || _isTypingElsewhere) return;
  for (const auto& [key, action] : kCommandKeys) {
    if (GetInput().WasKeyPressed(key)) Guarded([&] { std::invoke(action, *_parts.commandLine); });
  }
  if (WasOpenKeyPressed()) OnOpenKey();
}

bool InGameEditorUI::IsTypingElsewhere() const {
  // The command line's own field does not count as elsewhere, or Tab and Enter would be dead just
  // while a command is typed. With the main view hidden, no field is asked.
  return _parts.mainView->IsActiveSelf() && !_parts.commandLine->IsEditing() &&
         std::ranges::any_of(_parts.mainView->GetAllInChildren<TextField>(), &TextField::IsEditing);
}

bool InGameEditorUI::WasOpenKeyPressed() const {
  // Without a key for the character nothing can match; OnCreate has logged that.
  if (!_openConsoleKeyCode || GetInput().Keystrokes().empty()) return false;
  // A keyboard that has the character itself types that instead of the one on its key.
  const std::string itself = Text::FromCodePoints(std::u32string(1, InGameEditor::Instance()->openInputChar));
  const std::string onKey(1, _openConsoleKeyCode->character);
  return std::ranges::any_of(GetInput().Keystrokes(),
                             [&](const Keystroke& stroke) { return stroke.text == onKey || stroke.text == itself; });
}

void InGameEditorUI::OnOpenKey() {
  if (_parts.commandLine->IsEditing()) _parts.commandLine->Clear();  // it has just taken the key as text
  _isIngameEditorShown = !_isIngameEditorShown;
  _isIngameEditorShown ? InGameEditor::Instance()->Show() : InGameEditor::Instance()->Hide();
}

void InGameEditorUI::SetInvokedPopupShown(bool isShown) const {
  if (_parts.invokedPopup) _parts.invokedPopup->SetActive(isShown);
}

void InGameEditorUI::FlashInvokedPopup() {
  SetInvokedPopupShown(true);
  // The running timer must end first. With calls at 0 and 1.5 seconds the popup is to stay until
  // 3.5, but the first timer would hide it at 2.
  _popupTimer.Stop();
  _popupTimer = HideInvokedPopupLater();
}

Routine InGameEditorUI::HideInvokedPopupLater() {
  co_await GameSeconds(kInvokedPopupSeconds);
  SetInvokedPopupShown(false);
}

void InGameEditorUI::SetupButton(const InGameEditor::OpenEditorButtonVariables& variables) const {
  // Indexed by EditorButtonPosition, so the order must be that of the enumerators: BottomCenter is
  // 4 and gives kBottom. A new position needs its point at the same index.
  constexpr Vec2 kPoints[] = {Theme::kTopLeft,    Theme::kTop,    Theme::kTopRight,
                              Theme::kBottomLeft, Theme::kBottom, Theme::kBottomRight};
  const OpenButtonRefs& button = _parts.openButton;
  if (!button.rect) return;
  button.rect->Object().SetActive(variables.enabled);
  if (!variables.enabled) return;
  button.group->SetAlpha(variables.isInvisible ? 0 : 1);

  const auto position = static_cast<size_t>(variables.position);
  // A number outside the enum leaves shape and place as they were; activity and transparency have
  // been applied by then.
  if (position >= std::size(kPoints)) return;
  // The points in the middle column get the wide shape: TopCenter is 600 x 162 with the wide
  // picture, TopLeft 200 x 200 with the square one.
  const bool isWide = kPoints[position].x == Theme::kCenter.x;
  button.wide->SetActive(isWide);
  button.square->SetActive(!isWide);
  button.rect->Pin(kPoints[position]);
  button.rect->SetSize(isWide ? kWideButtonSize : kSquareButtonSize);
}

void InGameEditorUI::SetupFPSCounter(const InGameEditor::ShowFPS& showFps) const {
  if (_parts.fpsCounter) _parts.fpsCounter->SetActive(showFps.enabled);
}

}  // namespace Tarnic::InGame::Editor
