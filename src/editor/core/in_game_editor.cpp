/*
 * Opens, hides and switches the staff overlay on behalf of the settings object, which holds the
 * reference to it. The actions get the overlay from EditorCanvas, which finds or makes it on first
 * use, and they stop when it answers null. Showing and hiding concern both the overlay's main view
 * and the console among its children; without a console, the main view is still shown or hidden.
 */
#include "editor/core/in_game_editor.h"

#include "editor/core/console_pane.h"
#include "editor/overlay/in_game_editor_ui.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene_manager.h"
#include "framework/staff/tarnicer_checker.h"

namespace Tarnic::InGame::Editor {
namespace {

/// Null, with an error, when the overlay has no console.
IConsolePane* ConsoleOf(const InGameEditorUI& overlay) {
  auto* console = overlay.Object().GetInChildren<IConsolePane>(Inactive::Include);
  if (!console) Log::Error("The in-game editor has no log console.");
  return console;
}

}  // namespace

Ref<InGameEditor> InGameEditor::Instance() {
  auto& loaded = Slot<LoadedSettings>();
  Ref<InGameEditor> settings = loaded.Find<InGameEditor>();
  // Settings already loaded come first, then the file in the resources folder, and the singleton's
  // own instance only when neither gives any.
  if (!settings) settings = loaded.Keep(ConfigGetter::TryLoad<InGameEditor>(RESOURCES_FOLDER_NAME, FILE_NAME));
  return settings ? settings : Utils::SettingsAssetSingleton<InGameEditor>::Instance();
}

void InGameEditor::CreateOrFetchSettingsAsset() {
  auto& loaded = Slot<LoadedSettings>();
  // This has to come before CreateCurrentInstance: Instance takes loaded settings first, so a file
  // kept here wins over the one in the usual folder.
  if (!loaded.Find<InGameEditor>()) loaded.Keep(ConfigGetter::TryLoad<InGameEditor>(".", FILE_NAME));
  CreateCurrentInstance();
}

bool InGameEditor::IsAvailable() { return TarnicerChecker::IsTarnicer(); }

void InGameEditor::OnGameStartStatic() {
  if (IsAvailable()) Instance()->OnGameStart();
}

void InGameEditor::OnGameStart() {
  const Ref<InGameEditorUI> overlay = EditorCanvas();
  if (!overlay) return;
  // Detached first, so that the overlay is a root of its own when it is told to outlive scene
  // loads.
  overlay->Object().SetParent(nullptr);
  overlay->Object().SetActive(true);
  overlay->Object().KeepAcrossLoads();
  Hide();
  overlay->CreateUI();
}

Ref<InGameEditorUI> InGameEditor::EditorCanvas() {
  // Outside the staff program this answers null without the error below, since having no overlay
  // is normal there.
  if (_editorCanvas || !IsAvailable()) return _editorCanvas;

  _editorCanvas = Engine::Scenes().Find<InGameEditorUI>();
  // An overlay placed in the scene wins; the template is copied only when there is none.
  if (!_editorCanvas && EditorUITemplate()) {
    _editorCanvas = Templates().Instantiate(kOverlayTemplate).Get<InGameEditorUI>();
  }
  if (!_editorCanvas) Log::Error("The in-game editor was found neither in the scene nor as a template to copy.");
  return _editorCanvas;
}

void InGameEditor::Show() {
  const Ref<InGameEditorUI> overlay = EditorCanvas();
  if (!overlay) return;
  overlay->CreateUI();  // first, so that no row of the last time wakes over an instance that has gone since
  // With nothing stored the default 1 counts, so the console is the pane shown. The value must be
  // read before UpdatePreferenceView, which selects the pane by it.
  displayConsoleByDefault = Preferences::Instance().GetInt(DISPLAY_CONSOLE_BY_DEFAULT_KEY, 1) == 1;
  UpdatePreferenceView();
  overlay->SetShown(true);
  if (IConsolePane* console = ConsoleOf(*overlay)) {
    console->SetClosed(false);
    console->FilterText();
  }
}

void InGameEditor::Hide() {
  const Ref<InGameEditorUI> overlay = EditorCanvas();
  if (!overlay) return;
  if (IConsolePane* console = ConsoleOf(*overlay)) console->SetClosed(true);
  overlay->SetShown(false);
}

void InGameEditor::Close() {
  const Ref<InGameEditorUI> overlay = EditorCanvas();
  if (!overlay) return;
  IConsolePane* console = ConsoleOf(*overlay);
  // Unlike Hide, this has the console drop its rows, and leaves hiding the editor to it. The main
  // view is switched off directly only when there is no console.
  console ? console->Hide() : overlay->SetShown(false);
}

void InGameEditor::Switch() {
  const Ref<InGameEditorUI> overlay = EditorCanvas();
  if (!overlay) return;
  displayConsoleByDefault = !displayConsoleByDefault;
  Preferences::Instance().SetInt(DISPLAY_CONSOLE_BY_DEFAULT_KEY, displayConsoleByDefault ? 1 : 0);
  UpdatePreferenceView();
  // Only the way to the console needs this. Going from true to false stores 0, selects the editor
  // pane and leaves the console alone.
  if (IConsolePane* console = displayConsoleByDefault ? ConsoleOf(*overlay) : nullptr) console->UpdateViewport();
}

// Uses the overlay unchecked, so call it only after EditorCanvas has answered one, as Show and
// Switch do.
void InGameEditor::UpdatePreferenceView() { _editorCanvas->SelectPane(displayConsoleByDefault); }

void InGameEditor::InvokeMethodPopup() {
  if (const Ref<InGameEditorUI> overlay = EditorCanvas()) overlay->FlashInvokedPopup();
}

void InGameEditor::InvokeMethodPopup(bool isShown) {
  // Takes the field and not EditorCanvas, so that setting the popup never makes an overlay.
  if (_editorCanvas) _editorCanvas->SetInvokedPopupShown(isShown);
}

}  // namespace Tarnic::InGame::Editor
