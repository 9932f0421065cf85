/*
 * Builds the overlay's object tree: the open button and the frame counter over the game, the main
 * view with its tab bar and two panes, and the layers for the console. The helpers add a branch
 * and hand back references to it, which BuildOverlay gathers in one Parts value. That value moves
 * into InGameEditorUI once it is complete, because the component's constructor already connects
 * the command line to the tree.
 */
#include "editor/overlay/overlay_template.h"

#include "editor/command_line/command_line.h"
#include "editor/console/console_template.h"
#include "editor/overlay/canvas_helper.h"
#include "editor/overlay/fps_counter.h"
#include "editor/overlay/in_game_editor_ui.h"
#include "editor/overlay/log_button.h"
#include "editor/overlay/utility_functions.h"
#include "editor/tree/cell_tree.h"
#include "editor/tree/favorites_view.h"

namespace Tarnic::InGame::Editor {
namespace {

using Theme::Element;
using Theme::Node;

/// The open button's sizes are those of a screen twice as fine as the canvas.
constexpr float kOpenButtonScale = 0.5f;

InGameEditorUI::OpenButtonRefs AddOpenButton(const Node& parent) {
  const auto button = Theme::MakeButton(Theme::AddNode(parent, "OpenEditor"));
  // SetupButton's sizes are halved by this: 600 x 162 takes up 300 x 81 on the canvas.
  button.Object().SetLocalScale(Vec3(kOpenButtonScale));
  button.OnClick(&button.Add<LogButton>(), &LogButton::Open);

  const Element<> pictures = Theme::AddLayer(button, "Pictures");  // only these fade: the button stays in reach
  const auto addPicture = [&](const std::string& name) {
    const auto plate = Tool::AddPlate(pictures, name, Tool::kGround.WithAlpha(0.8f), 28).Stretch(12).Row(20);
    Tool::AddIcon(plate, "terminal", 72, Tool::kHighlight);
    return plate;
  };
  // Both pictures are built here; SetupButton later activates the one that fits the button's
  // position.
  const auto square = addPicture("Square");
  const auto wide = addPicture("Wide");
  Tool::AddText(wide, "Text", "Editor", 44);
  return {button.GetRect(), pictures.Add<CanvasGroup>(), square.Object(), wide.Object()};
}

Ref<SceneObject> AddFpsCounter(const Node& parent) {
  const auto plate = Tool::AddPlate(parent, "FPSCounter", Tool::kGround.WithAlpha(0.8f), 4).Size(30, 16);
  // The dashes stand until the first reading, half a second after the counter is enabled.
  plate.Add<FPSCounter>(*Tool::AddText(plate, "Rate", "--", 11).Stretch().Align(HorizontalAlign::Center));
  return plate.Pin(Theme::kTopLeft, 2, -2).Object();
}

/// Answers the pane that the tab selects, with the tab's underline as its first object.
InGameEditorUI::Pane AddTab(const Node& bar, const std::string& text) {
  const auto tab = Theme::MakeButton(Theme::AddRow(bar, text + "Tab", 0, {Tool::kMargin, 0}).Height(Tool::kBarHeight));
  tab.OnClick(&*tab, [] { InGameEditor::Instance()->Switch(); });
  const Ref<Label> label = Tool::AddText(tab, "Text", text, Tool::kTitleSize, Tool::kDimText);
  label->EditStyle().bold = true;
  // The colour follows from whether the tab can be pressed: the selected one cannot and gets the
  // full text colour, the other is dimmed.
  tab->stateChanged.Add(label.Get(), [label, &control = *tab] {
    label->SetColor(control.Interactable() ? Tool::kDimText : Tool::kText);
  });
  // As one of the pane's objects, the underline shows only under the selected tab.
  return {{Tool::AddPlate(tab, "Underline", Tool::kHighlight).Height(3).DockBottom().Object()}, tab.Get()};
}

// Expects parts.editorPane to hold its tab and underline already, and appends to them. Called
// before AddTab's result is assigned, its additions would be overwritten.
void AddEditorPane(const Element<>& pane, const Node& bar, InGameEditorUI::Parts& parts) {
  pane.Column(0);
  // The favourites come before the tree, whose constructor takes them.
  FavoritesView& favorites = AddFavoritesView(pane);
  const auto scrollView = Tool::AddScrollView(pane, "EditorScrollView", 1).Flex();
  parts.tree = scrollView.Add<CellTree>(*scrollView, favorites);
  parts.commandLine = AddCommandLine(pane);
  parts.invokedPopup = Tool::AddToast(pane, "InvokedPopup", "Invoked").Object();

  const auto unfold = Tool::AddIconButton(bar, "ToggleAllGroups", "unfold");
  unfold.OnClick(parts.tree.Get(), &CellTree::ToggleAllGroupsVisibility);
  // The unfold button sits in the tab bar, outside the pane, so it has to be listed itself to
  // vanish with the pane.
  parts.editorPane.objects.insert(parts.editorPane.objects.end(), {pane.Object(), unfold.Object()});
}

}  // namespace

void BuildOverlay(SceneObject& root) {
  const auto canvas = Theme::MakeCanvas(root, kOverlaySortOrder);
  const Element<> overGame = Theme::AddSafeArea(canvas);
  canvas.Add<CanvasHelper>();
  InGameEditorUI::Parts parts{.openButton = AddOpenButton(overGame), .fpsCounter = AddFpsCounter(overGame)};

  const auto mainView = Tool::AddPlate(canvas, "MainView", Tool::kGround).Stretch().BlockTouches();
  parts.mainView = mainView.Object();
  const Element<> safeArea = Theme::AddSafeArea(mainView);
  const auto bar = Tool::AddBar(safeArea, "Tabs").DockTop();
  parts.editorPane = AddTab(bar, "Parameters");
  parts.consolePane = AddTab(bar, "Logs");
  // What joins the bar later comes after this gap: the unfold button, then the close button.
  Theme::AddSpacer(bar);

  const auto addPane = [&](const std::string& name) {
    // The inset is the bar's height plus one, so that a pane does not lie under the tabs.
    return Theme::AddLayer(safeArea, name).Stretch({0, 0, Tool::kBarHeight + 1, 0});
  };
  AddEditorPane(addPane("EditorPane"), bar, parts);
  // The order gives the stacking that ConsoleLayers describes: the host joins the canvas after the
  // main view, and the popups join the main view after the safe area that holds the tabs and
  // panes.
  const ConsoleLayers console{.host = Theme::AddLayer(canvas, "Console"),
                              .pane = addPane("ConsolePane"),
                              .popups = Theme::AddLayer(mainView, "ConsolePopups")};
  AddConsole(console);
  // The host is left out on purpose, as it has to stay active whichever pane is selected.
  parts.consolePane.objects.insert(parts.consolePane.objects.end(), {console.pane.Object(), console.popups.Object()});

  // Do this only when the parts are complete, and do not read them afterwards, as they are moved
  // from. The close button and the utility functions need the finished overlay and so come last.
  auto& overlay = root.Add<InGameEditorUI>(std::move(parts));
  Tool::AddIconButton(bar, "CloseEditor", "close").OnClick(&overlay, &InGameEditorUI::Hide);
  root.AddChild("UtilityFunctions").Add<Utility::UtilityFunctions>(overlay);
}

}  // namespace Tarnic::InGame::Editor
