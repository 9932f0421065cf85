/*
 * Builds and runs the dialog that forces a baseline or an A/B group. The choices come from the
 * segmentation file stored on the device. The first dropdown decides what the second lists, and
 * for A/B tests the second decides what the third lists, so each change is passed down through
 * `FillOptions` and `FillGroups`. Submitting or stopping changes the forced pick, closes the
 * editor and restarts the game.
 */
#include "editor/tools/remote_settings_selector.h"

#include <fmt/format.h>

#include "backend/remote_settings/remote_settings_controller.h"
#include "editor/core/in_game_editor.h"
#include "editor/overlay/overlay_template.h"
#include "framework/scenes/scenes_commands.h"
#include "framework/services/services_manager.h"

namespace Tarnic::RemoteSettings {
namespace {

namespace Tool = InGame::Editor::Tool;

constexpr Color kNoTestsColor = Color::Hex(0xFFEB04);

template <class Item, class Name>
void ListOptions(Dropdown& dropdown, const std::vector<Item>& items, Name name) {
  std::vector<std::string> options;
  // `std::invoke` lets the name be a data member, as for `AbTest::name`, or a method, as for
  // `Baseline::Name`.
  for (const Item& item : items) options.push_back(std::invoke(name, item));
  dropdown.SetOptions(std::move(options));
  // The old index may not exist in the new list: with entry 4 of five chosen and two new items,
  // `Chosen` would throw. It is reset silently so that no change handler runs; the callers take
  // the next step themselves.
  dropdown.SetValueSilently(0);
  dropdown.SetInteractable(!items.empty());
}

/// Null for an empty list.
template <class Item>
const Item* Chosen(const Dropdown& dropdown, const std::vector<Item>& items) {
  // The index fits only because the options were listed from this same vector, in the same order.
  return items.empty() ? nullptr : &items.at(dropdown.Value());
}

}  // namespace

void RemoteSettingsSelector::Build(SceneObject& root) {
  // The selector is added first because the handlers and fields below need it. `OnCreate` uses
  // those fields, so it must not run before this function is done.
  auto& selector = root.Add<RemoteSettingsSelector>();
  // At 20000 + 100 the dialog lies over the editor's own overlay.
  const auto canvas = Theme::MakeCanvas(root, InGame::Editor::kOverlaySortOrder + 100);
  const auto panel = Tool::AddDialog(canvas, "Dialog", "Force a config").panel;
  Tool::AddIconButton(panel, "CloseSelector", "close")
      .Pin(Theme::kTopRight, -Tool::kMargin, -Tool::kMargin)
      .OnClick(&selector, &RemoteSettingsSelector::Close);

  selector._hint = Tool::AddParagraph(panel, "Hint", "").Get();
  selector._mainDropdown = Tool::AddDropdown(panel, "ConfigKind").Get();
  selector._mainDropdown->SetOptions({"Baselines", "Ab Tests"});
  selector._settingsDropdown = Tool::AddDropdown(panel, "Config").Get();
  selector._groupDropdown = Tool::AddDropdown(panel, "ConfigGroup").Hidden().Get();
  selector._loadingIndicator = Tool::AddText(panel, "Loading", "Loading…", Tool::kTextSize, Tool::kDimText).Object();

  const auto buttons = Theme::AddRow(panel, "Buttons", Tool::kGap);
  selector._stopForcingButton = Tool::AddButton(buttons, "StopForcing", "Stop forcing")
                                    .Flex()
                                    .OnClick(&selector, &RemoteSettingsSelector::StopForcing)
                                    .Get();
  Tool::AddButton(buttons, "SubmitConfig", "Force and restart", Tool::kAccent)
      .Flex()
      .OnClick(&selector, &RemoteSettingsSelector::Submit);
}

void RemoteSettingsSelector::OnCreate() {
  // Comes before the file is read, so that "Stop forcing" gets its state even when the read fails.
  // An error hint from the read then replaces this one.
  ShowForcingState();
  if (ReadStoredFile()) {
    FillOptions();
    // The handlers are added after the first fill, and only if there is something to choose from.
    _mainDropdown->valueChanged.Add(this, [this](int) { FillOptions(); });
    _settingsDropdown->valueChanged.Add(this, [this](int) { FillGroups(); });
  } else {
    _mainDropdown->Object().SetActive(false);
    _settingsDropdown->Object().SetActive(false);
  }
  // The text has been showing since `Build`; hiding it is also what lets `Submit` through.
  _loadingIndicator->SetActive(false);
}

bool RemoteSettingsSelector::ReadStoredFile() {
  const auto stored = GetService<DataCacheNS::DataCache>()->GetObject<CachedRemoteFile>(
      RemoteSettingsController::kSegmentationFileCacheKey);
  if (!stored || stored->data.empty()) {
    ShowHint("No segmentation file is stored. Run the game once to fetch it.", Tool::kError);
    return false;
  }
  // The cache holds the file as JSON text, so it can be present and still fail to parse, which
  // gets a hint of its own.
  const auto file = TryFromJsonText<SegmentationFile>(stored->data);
  if (!file) {
    ShowHint("The stored segmentation file is broken. Clear the local preferences and run the game again.",
             Tool::kError);
    return false;
  }
  // A list that the file leaves out becomes an empty one. Both are copied into members because
  // `file` ends with this method, while `Chosen` later points into them.
  _baselines = file->baselines.value_or(std::vector<Baseline>());
  _abTests = file->abTests.value_or(std::vector<AbTest>());
  return true;
}

// A forced baseline is named first; a forced group shows up in the hint only when there is no
// baseline.
void RemoteSettingsSelector::ShowForcingState() {
  const auto baselineId = ForcedPick::BaselineId();
  const auto group = ForcedPick::AbGroup();
  _stopForcingButton->SetInteractable(baselineId || group);
  if (baselineId) {
    ShowHint(fmt::format("Currently forcing baseline {}.", *baselineId), Tool::kText);
  } else if (group) {
    ShowHint(fmt::format("Currently forcing ab group {} / {}.", group->abTestId, group->abGroupId), Tool::kText);
  } else {
    ShowHint("Currently not forcing anything.", Tool::kText);
  }
}

void RemoteSettingsSelector::FillOptions() {
  // Puts the normal hint back, or the note about missing A/B tests would remain after a switch to
  // baselines.
  ShowForcingState();
  if (IsShowingAbTests()) {
    ListOptions(*_settingsDropdown, _abTests, &AbTest::name);
    if (_abTests.empty()) ShowHint("There are no Ab Tests in your game.", kNoTestsColor);
  } else {
    ListOptions(*_settingsDropdown, _baselines, &Baseline::Name);
  }
  // Needed here because `ListOptions` resets the second dropdown without raising its change event.
  FillGroups();
}

void RemoteSettingsSelector::FillGroups() {
  // Null for baselines as well as for an empty list of tests; either way the group dropdown is
  // hidden.
  const AbTest* test = IsShowingAbTests() ? Chosen(*_settingsDropdown, _abTests) : nullptr;
  _groupDropdown->Object().SetActive(test != nullptr);
  if (test) ListOptions(*_groupDropdown, test->groups, &AbGroup::name);
}

void RemoteSettingsSelector::ShowHint(const std::string& text, Color color) {
  _hint->SetText(text);
  _hint->SetColor(color);
}

void RemoteSettingsSelector::Submit() {
  // The loading text doubles as the busy flag: `Restart` shows it, so a second press before the
  // restart does nothing.
  if (_loadingIndicator->IsActiveSelf()) return;
  if (IsShowingAbTests()) {
    const AbTest* test = Chosen(*_settingsDropdown, _abTests);
    // A test without groups yields null, and the method returns without forcing or restarting
    // anything.
    const AbGroup* group = test ? Chosen(*_groupDropdown, test->groups) : nullptr;
    if (!group) return;
    RemoteSettingsController::ForceAbGroup(test->abTestId, group->groupId);
  } else {
    const Baseline* baseline = Chosen(*_settingsDropdown, _baselines);
    if (!baseline) return;
    RemoteSettingsController::ForceBaseline(baseline->baselineId);
  }
  Restart();
}

void RemoteSettingsSelector::StopForcing() {
  RemoteSettingsController::ClearForced();
  Restart();
}

void RemoteSettingsSelector::Restart() {
  _loadingIndicator->SetActive(true);
  InGame::Editor::InGameEditor::Instance()->Close();
  Scenes::ScenesCommands::RestartGame();
}

}  // namespace Tarnic::RemoteSettings
