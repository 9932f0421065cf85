#include "editor/console/console_template.h"

#include <string>

#include "editor/console/log_system.h"
#include "editor/console/notifications/notification_commands.h"
#include "editor/console/notifications/notification_view.h"
#include "editor/console/sharing/dropdown_handler.h"
#include "editor/console/view/recyclable_scroller.h"
#include "editor/style/tool_kit.h"
#include "framework/tasks/tasks_extensions.h"

namespace Tarnic::InGame::Editor {
namespace {

using namespace Console;
using Theme::Element;
using Theme::Node;
using Tool::kBarHeight;
using Tool::kMargin;

constexpr Vec2 kRowSize{540, 52};
constexpr float kRowGutter = 56;
constexpr float kTypeButtonWidth = 82;
constexpr float kStatusImageSize = 141;

/// Keeps a bar apart from the striped rows that run up to it.
Element<UiImage> AddEdgedBar(const Node& parent, const std::string& name, Vec2 edge, Color color) {
  const auto bar = Tool::AddBar(parent, name).Tint(color).BlockTouches();
  const auto line = Tool::AddPlate(bar, "Edge", Tool::kLine).Height(1);
  if (edge == Theme::kTop) return line.DockTop(), bar.DockBottom();
  return line.DockBottom(), bar.DockTop();
}

/// Gives a row or a detail line its ground and its text, which fills it but for the margins.
LogTemplate& MakeLogTemplate(SceneObject& root, Insets margins) {
  auto& parts = root.Add<LogTemplate>();
  parts.SetBackground(root.Add<UiImage>());
  parts.SetDescription(Tool::AddParagraph(root, "Description", "").Stretch(margins));
  parts.GetDescription()->EditStyle().size = Tool::kSmallSize;
  return parts;
}

void BuildRow(SceneObject& root, LogSystem& console) {
  LogTemplate& parts = MakeLogTemplate(root, {kRowGutter, kMargin, 4, 4});
  parts.GetDescription()->EditStyle().truncate = true;
  parts.SetImageType(Tool::AddIcon(root, "info", 20).CenterOn(Theme::kLeft, kRowGutter / 2, 8));
  parts.SetIndex(Tool::AddText(root, "Index", "", 11, Tool::kDimText)
                     .Size(kRowGutter, 16)
                     .CenterOn(Theme::kLeft, kRowGutter / 2, -13)
                     .Align(HorizontalAlign::Center));
  root.Add<CellScript>(parts);

  parts.GetBackground()->SetRaycastTarget(true);
  root.Add<Button>().clicked.Add(&console, [&console, &parts] { console.ShowLogDetails(parts); });
}

void BuildDetailLine(SceneObject& root) {
  MakeLogTemplate(root, {kMargin + 4, 0}).GetDescription()->EditStyle().lineSpacing = 1.5f;
}

void AddRows(const Node& pane, LogSystem& console) {
  const Template row = [&console](SceneObject& root) { BuildRow(root, console); };
  const auto list = UI::AddRecyclingScrollList(pane, "LogRows", {kRowSize, row}).Stretch({0, kBarHeight});
  console.consoleRefs.recyclableScroller = list.Add<RecyclableScroller>(console, list.Get());
}

LogSystem::TypeButton AddTypeButton(const Node& bar, LogSystem& console, EngineLogType type, const std::string& icon) {
  const std::string name = TypeName(type);
  const auto button = Tool::AddButton(bar, "Filter" + name, "0", Tool::kStripe, icon).Width(kTypeButtonWidth).Row(6);
  button.OnClick(&console, [&console, name] { console.FilterLogType(name); });
  return {button.Object().Get<UiImage>(), Tool::IconOf(button), Theme::LabelOf(button)};
}

void AddFilterBar(const Node& pane, LogSystem& console) {
  LogSystem::ViewRefs& refs = console.viewRefs;
  const auto bar = AddEdgedBar(pane, "FilterBar", Theme::kBottom, Tool::kGround);

  refs.filterText = Tool::AddTextField(bar, "LogFilter", "Filter…").Flex();
  refs.filterText->valueChanged.Add(&console, [&console](const std::string& /*text*/) { console.FilterText(); });
  refs.resetFilterText =
      Tool::AddIconButton(bar, "ResetLogFilter", "close").OnClick(&console, &LogSystem::ResetFilterText).Hidden();

  refs.infoLogs = AddTypeButton(bar, console, EngineLogType::Log, "info");
  refs.warningLogs = AddTypeButton(bar, console, EngineLogType::Warning, "warning");
  refs.errorLogs = AddTypeButton(bar, console, EngineLogType::Error, "error");
}

void AddDetailView(const Node& pane, LogSystem& console) {
  const auto view = Tool::AddPlate(pane, "LogDetail", Tool::kGround).Stretch({0, 0, 0, kBarHeight}).BlockTouches();
  console.consoleRefs.detailView = view.Hidden();
  console.consoleRefs.detailLines = Tool::AddScrollView(view, "DetailLines").Stretch({0, 0, kBarHeight, 0});
  console.consoleRefs.logDetail = BuildDetailLine;

  const auto bar = AddEdgedBar(view, "DetailBar", Theme::kBottom, Tool::kGround);
  Tool::AddIconButton(bar, "BackToConsole", "back").OnClick(&console, &LogSystem::BackToConsole);
  console.viewRefs.detailedLogType = Tool::AddIcon(bar, "info");
  console.consoleRefs.detailTitle = Tool::AddText(bar, "DetailTitle", "").Flex();
  Tool::AddButton(bar, "CopyLog", "Copy", Tool::kRaised, "copy").OnClick(&console, &LogSystem::CopyToClipboard);
}

void AddFooter(const Node& pane, LogSystem& console) {
  LogSystem::ViewRefs& refs = console.viewRefs;
  const auto bar = AddEdgedBar(pane, "ConsoleFooter", Theme::kTop, Tool::kStripe);
  refs.versionBuildInfo = Tool::AddText(bar, "Version", "", Tool::kSmallSize, Tool::kDimText).Flex();

  refs.playSprite = Tool::IconSprite("play");
  refs.pauseSprite = Tool::IconSprite("pause");
  refs.playPauseImage =
      Tool::IconOf(Tool::AddIconButton(bar, "PauseLogs", "pause").OnClick(&console, &LogSystem::StopRestartRoutine));
  Tool::AddButton(bar, "ClearLogs", "Clear", Tool::kRaised, "trash")
      .OnClick(&console, &LogSystem::ClearLogsPopupRequest);
  refs.shareButton = Tool::AddButton(bar, "ShareLogs", "Share", Tool::kAccent, "share")
                         .OnClick(&console, &LogSystem::ShareLogsPopupRequest);
}

void AddClearRequest(const Node& popups, LogSystem& console) {
  const Theme::Dialog dialog = Tool::AddDialog(popups, "ClearLogsRequest", "Clear the log?");
  console.viewRefs.clearLogsRequest = dialog.root.Hidden();
  Tool::AddParagraph(dialog.panel, "Text", "Every message kept so far will be gone.", Tool::kDimText);

  const auto answers = Theme::AddRow(dialog.panel, "Answers");
  Tool::AddButton(answers, "CancelClearLogs", "Cancel").Flex().OnClick(&console, &LogSystem::CancelClearLogs);
  Tool::AddButton(answers, "ConfirmClearLogs", "Clear", Tool::kError).Flex().OnClick(&console, &LogSystem::ClearLogs);
}

void AddShareRequest(const Node& popups, LogSystem& console) {
  LogSystem::ViewRefs& refs = console.viewRefs;
  const Theme::Dialog dialog = Tool::AddDialog(popups, "ShareLogsRequest", "Share the log?");
  refs.validationPopupRequest = dialog.root.Hidden();
  Tool::AddParagraph(dialog.panel, "Text", "A summary and the whole log go to:", Tool::kDimText);

  const auto targets = Tool::AddDropdown(dialog.panel, "ShareTarget");
  refs.customShare = Tool::AddTextField(dialog.panel, "CustomShareTarget", "#channel or @user").Hidden();
  targets.Add<DropdownHandler>(targets.Get(), refs.customShare);

  const auto answers = Theme::AddRow(dialog.panel, "Answers");
  refs.noButton =
      Tool::AddButton(answers, "CancelShareLogs", "Cancel").Flex().OnClick(&console, &LogSystem::CancelShareLogs);
  refs.yesButton = Tool::AddButton(answers, "ConfirmShareLogs", "Share", Tool::kAccent).Flex();
  refs.yesButton->clicked.Add(&console,
                              [&console] { TasksExtensions::HandleBackgroundException(console.ShareLogsWithFile()); });
}

void AddShareResult(const Node& popups, LogSystem& console) {
  LogSystem::ViewRefs& refs = console.viewRefs;
  const Theme::Dialog dialog = Tool::AddDialog(popups, "ShareResult", "");
  refs.validationPopup = dialog.root.Hidden();
  // It goes by itself on the game's clock, which may be standing still.
  dialog.backdrop.Object().SetName("DismissShareResult");
  dialog.backdrop.Add<Button>().clicked.Add(&console, [popup = refs.validationPopup] { popup->SetActive(false); });

  refs.successImage = Tool::IconSprite("check");
  refs.failureImage = Tool::IconSprite("error");
  refs.statusImage = Tool::AddIcon(dialog.panel, "check", kStatusImageSize);
  refs.statusImage->Object().SetSiblingIndex(0);
  refs.textPopupStatus = Element(*dialog.title).Align(HorizontalAlign::Center);
  refs.textPopup = Tool::AddParagraph(dialog.panel, "Text", "").Align(HorizontalAlign::Center);
}

}  // namespace

void AddConsole(const ConsoleLayers& layers) {
  const Element<> host = Theme::AddLayer(layers.host, "LogSystem");
  auto& console = host.Add<LogSystem>();
  console.viewRefs.notificationView = host.Add<NotificationView>(host);
  Theme::AddNode(host, "Notifications").Add<NotificationCommands>();

  AddRows(layers.pane, console);
  AddFilterBar(layers.pane, console);
  AddDetailView(layers.pane, console);
  AddFooter(layers.pane, console);

  console.viewRefs.copyTextPopup = Tool::AddToast(layers.popups, "LogCopied", "Copied to the clipboard");
  AddClearRequest(layers.popups, console);
  AddShareRequest(layers.popups, console);
  AddShareResult(layers.popups, console);
}

}  // namespace Tarnic::InGame::Editor
