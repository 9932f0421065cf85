/*
 * Assembles the parts shared by the upgrade panels: the sliding sheet, price buttons, level bar,
 * portraits and earnings pill. The functions that take an `UpgradePanel` or `EarningsView` fill in
 * its fields, through which the controller later sets texts and visibility, so prices and levels
 * start empty. A sheet starts hidden; its `UpgradePanelEvent` opens and closes it, and the closing
 * animation reports back to that component at its end.
 */
#include "game/hud/screens/panel_parts.h"

#include "game/analytics/open_menu_manager.h"
#include "game/hud/panel_events.h"
#include "game/hud/ui_hold_button.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {

using namespace Theme;

namespace {

// Places the body and gives the root its opening and closing states. The shield is added after the
// backdrop and the body, so it lies over both.
void AddSlideAnimator(const Sheet& sheet, SceneObject& backdrop, UpgradePanelEvent& events) {
  constexpr Vec2 kOpen{0, 12};
  constexpr Vec2 kAway{0, -860};
  SceneObject& body = sheet.body.Pin(kBottom, kOpen.x, kOpen.y).Object();
  // While it comes or leaves, a tap on it does nothing, neither on it nor on the backdrop that it is still short of.
  SceneObject& shield = AddLayer(sheet.root, "Shield").Hidden().Object();
  CatchTouches(shield);

  Animator& animator = sheet.root.Add<Animator>().UseRealTime();
  // The body rises 860 + 12 + 14 units in 0.2 s, overshoots its place by 14 and settles by 0.28 s,
  // when the shield goes and taps count again.
  animator.AddState(UpgradePanelEvent::kOpening, 0.28f)
      .Active(shield, {{0, true}, {0.28f, false}})
      .Alpha(backdrop, {{0, 0}, {0.28f, 1}})
      .AnchoredPosition(body, {{0, kAway}, {0.2f, kOpen + Vec2(0, 14), Ease::OutCubic}, {0.28f, kOpen}});
  // The shield is left on at the end; the next opening removes it. `CloseUI` fires at 0.2 s, once
  // the body is out of view, so the UI mode does not end while the sheet is still sliding.
  animator.AddState(UpgradePanelEvent::kClosing, 0.2f)
      .Active(shield, {{0, true}})
      .Alpha(backdrop, {{0, 1}, {0.2f, 0}})
      .AnchoredPosition(body, {{0, kOpen}, {0.2f, kAway, Ease::InCubic}})
      .Event(0.2f, &events, &UpgradePanelEvent::CloseUI);
}

}  // namespace

Sheet AddSheet(const Node& parent, UiController& ui, const std::string& name, const std::string& title, Tone tone,
               std::function<void()> afterClose) {
  const auto root = AddLayer(parent, name + "Panel").Hidden();
  root.Add<OpenMenuManager>(name);
  auto& events = root.Add<UpgradePanelEvent>(ui);
  // Used by both the cross and the backdrop. `afterClose` runs as soon as `Close()` returns, not
  // from the event at the end of the animation. It is empty by default, and calling an empty
  // `std::function` throws, hence the test.
  const auto close = [&events, afterClose = std::move(afterClose)] {
    events.Close();
    if (afterClose) afterClose();
  };

  const auto backdrop = AddBox(root, name + "Backdrop", FlatBox(kNight.WithAlpha(0.35f))).Stretch();
  MakeButton(backdrop).OnClick(&events, close);
  // The extra 40 of width is the padding of 20 on either side, which leaves exactly
  // `kSheetContentWidth` for the content.
  const auto body =
      AddPanel(AddSafeArea(root), "Sheet").Column(kSheetGap, {20, 20, 46, 24}).Width(kSheetContentWidth + 40);
  body.GetRect().EditHints().parentHeightLeftFree = kHudHeight;
  const auto ribbon = AddRibbon(body, "Title", title, tone).Size(320, 64).CenterOn(kTop);
  const auto closeButton = AddCloseButton(body, "Close" + name).CenterOn(kTopRight, -32, -6).OnClick(&events, close);

  const Sheet sheet{root, body, LabelOf(ribbon), closeButton};
  AddSlideAnimator(sheet, backdrop.Object(), events);
  return sheet;
}

PriceButton AddPriceButton(const Node& parent, const std::string& name, const std::string& verb, Tone tone,
                           float priceSize) {
  const auto button = AddButton(parent, name, "", tone).Stretch().Column(-3, {8, 8, 2, 7});
  // The verb is set at 0.72 of the price, so a price size of 23 gives a verb of about 16.6.
  AddHeading(button, "Verb", verb, priceSize * 0.72f);
  const auto amount = AddRow(button, "Amount", 4);
  AddIcon(amount, "coin", priceSize + 2);
  return {button, AddHeading(amount, "Price", "", priceSize)};
}

void AddUpgradeControls(const Node& slot, UpgradePanel& row, const std::string& name, float priceSize, UiController& ui,
                        const std::function<void()>& buy) {
  const PriceButton upgrade = AddPriceButton(slot, name, "UPGRADE", Tone::Green, priceSize);
  upgrade.button.OnClick(&ui, buy).Add<UIHoldButton>();
  row.ButtonUpgrade = upgrade.button;
  // Button and upgrade part are the same object here: hiding the part hides the button.
  row.UpgradePartPanel = upgrade.button;
  row.TextNextPrice = upgrade.price;

  // Stretched over the same slot as the button and hidden at first, so whoever shows the plate
  // must also hide `UpgradePartPanel`, or the two overlap.
  const auto plate = AddWell(slot, "Max").Stretch().Row(kSmallGap).Hidden();
  AddIcon(plate, "star", priceSize + 12);
  AddText(plate, "Text", "MAX", priceSize + 2);
  row.MaxPanel = plate;
}

void AddUnlockButton(const Node& slot, UpgradePanel& row, const std::string& name, float priceSize, UiController& ui,
                     const std::function<void()>& buy) {
  const PriceButton unlock = AddPriceButton(slot, name, "UNLOCK", Tone::Orange, priceSize);
  // The purchase is bound first and the unlock sound second, as two separate handlers.
  row.ButtonUnlock = unlock.button.OnClick(&ui, buy).OnClick(&ui, &StaticSoundManagerWrapper::PlayClickUnlock);
  row.TextUnlockPrice = unlock.price;
}

Element<> AddLevelBar(const Node& parent, UpgradePanel& row, float textSize, float barHeight) {
  const auto column = AddColumn(parent, "Level", 2);
  const auto texts = AddRow(column, "Levels");
  row.TextCurrentLevel = AddText(texts, "Current", "", textSize).Flex().AlignLeft();
  // The goal never gets larger than a caption, however large the current level's text is.
  row.TextLevelMax = AddLabel(texts, "Goal", "", PlainText(std::min(textSize, kCaptionSize), kSoftInk));
  row.Slider = AddProgressBar(column, "Bar", Tone::Green, barHeight);
  return column;
}

void AddPortraits(const Node& parent, UpgradePanel& row, Insets margins) {
  // Both pictures get the same margins, so the silhouette covers the portrait exactly and swapping
  // them does not make the animal jump.
  row.UnlockImg = AddPicture(parent, "Portrait").Stretch(margins);
  row.LockImg = AddPicture(parent, "Silhouette").Stretch(margins);
}

Element<UiImage> AddEarningsPill(const Node& parent, EarningsView& view, const std::optional<std::string>& owner) {
  const auto pill = AddPill(parent, "Earnings").Row(kSmallGap, {10, 16, 0, 0}).Height(42);
  view.moneyFx = AddRisingIcon(AddIcon(pill, "earnings", 30), "coin", 30);
  if (owner) AddHeading(pill, "Owner", *owner, kCaptionSize);
  // Value and unit have a row of their own, so that they stand closer together than the pill's
  // other parts.
  const auto amount = AddRow(pill, "Amount", 1);
  view.text = AddHeading(amount, "Value", "", 22);
  // "/min" is the starting text. For the enclosure views `TicketCostChange` replaces it along with
  // the value.
  view.unit = AddHeading(amount, "Unit", "/min", kCaptionSize);
  return pill;
}

}  // namespace Vantoly
