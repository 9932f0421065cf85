// The bus panel and the lanes panel, which share the look of their rows.
#include "game/buses/bus_controller.h"
#include "game/entry/entry_queue_controller.h"
#include "game/hud/screens/panel_parts.h"
#include "game/hud/screens/screens.h"

namespace Vantoly {

using namespace Theme;

namespace {

// The icon well ends at 12 + 84 = 96 from the left, and a gap of 10 gives 106.
constexpr float kTextLeft = 106;
// The button slot is 134 wide and centred 79 from the right, so it reaches 146 inwards; a gap of
// 10 gives 156.
constexpr float kTextRight = 156;

// What differs between cards. `upgradeButton` is the object name of the button, not a text on it.
struct Offer {
  std::string title;
  std::string icon;
  std::string upgradeButton;
  std::function<void()> buy;
};

/// A card with an icon, a title, the feature's value and level, and a slot for its button, which it answers.
Element<> AddOfferCard(const Node& parent, UiController& ui, UpgradePanel& row, const Offer& offer) {
  const auto card = AddCard(parent, offer.title).Height(112);
  row.PanelObject = card;
  const auto well = AddWell(card, "Icon").Size(84, 84).Pin(kLeft, 12, 1);
  AddIcon(well, offer.icon, 66).Pin(kCenter);
  row.TextName = AddText(card, "Name", offer.title, 22).Size(130, 30).AlignLeft().Pin(kTopLeft, kTextLeft, -12);

  // Value and level share this layer, so `UnlockPanel` shows or hides them together. The title and
  // the button slot are outside it and do not follow it.
  const auto owned = AddLayer(card, "Owned");
  row.UnlockPanel = owned;
  row.TextCurrentBonus = AddText(owned, "Value", "", 22)
                             .Tint(ShadesOf(Tone::Green).dark)
                             .Size(110, 30)
                             .AlignRight()
                             .Pin(kTopRight, -kTextRight, -12);
  // Starts at 46 from the top, just under the value text, which ends at 12 + 30 = 42.
  AddLevelBar(owned, row, 16, 22).Stretch({kTextLeft, kTextRight, 46, 14});

  const auto slot = AddNode(card, "Slot").Size(134, 78).CenterOn(kRight, -79, 1);
  AddUpgradeControls(slot, row, offer.upgradeButton, 23, ui, offer.buy);
  row.FxSplash = AddFlash(card, CardBox().radius);
  return slot;
}

// The card has an owned and a locked look, one over the other. Names count from 0 and titles from
// 1: index 0 gives "Lane 1", "UpgradeLane0" and "UnlockLane0".
void AddLaneCard(const Node& parent, const ScreenContext& context, int index) {
  const std::string number = std::to_string(index);
  // One action serves both buttons: unlocking a lane and upgrading it are the same call to
  // `UpgradeEntry`.
  const auto buy = [entry = context.park.entryQueue, index] { entry->UpgradeEntry(index); };
  // Use this reference only within this call, as adding the next row may move the earlier ones.
  // The click handlers capture the controller and the index instead.
  UpgradePanel& row = context.views.upgradEntry.rows.emplace_back();
  const auto slot = AddOfferCard(parent, context.ui, row,
                                 {"Lane " + std::to_string(index + 1), "booth", "UpgradeLane" + number, buy});
  if (index == 0) context.TeachWith(TutorialButton::BuyLane, slot);

  const auto locked = AddLayer(row.PanelObject, "Locked");
  row.LockPanel = locked;
  AddIcon(locked, "lock", 38).Pin(kBottomLeft, 62, 10);
  AddParagraph(locked, "Text", "Closed. Hire a cashier to let more visitors in.", kCaptionSize)
      .Tint(kSoftInk)
      .Stretch({kTextLeft, kTextRight, 42, 14})
      .AlignLeft();
  // Same size and place as the slot in `AddOfferCard`, so the unlock button stands exactly where
  // the upgrade button will be.
  AddUnlockButton(AddNode(locked, "Slot").Size(134, 78).CenterOn(kRight, -79, 1), row, "UnlockLane" + number, 23,
                  context.ui, buy);
}

}  // namespace

void BuildBusPanel(const Node& parent, const ScreenContext& context) {
  const Sheet sheet = AddSheet(parent, context.ui, "Buses", "Buses", Tone::Blue);
  context.views.upgradBus.root = sheet.root;
  context.TeachWith(TutorialButton::CloseBuses, sheet.closeButton);
  AddParagraph(sheet.body, "Advice", "More seats and shorter waits bring more visitors.", 19);

  // The handlers run long after this function has returned, so they capture their own copy of the
  // reference.
  const Ref<BusController> bus = context.park.bus;
  // The order is that of the controller's upgrade indices: capacity must stay at
  // `BusController::kCapacity`, or the tutorial would point at the wrong button.
  const Offer offers[] = {{"Seats", "visitors", "UpgradeCapacity", [bus] { bus->UpgradeBusCapacity(); }},
                          {"Bus every", "stopwatch", "UpgradeFrequency", [bus] { bus->UpgradeBusFrequency(); }}};
  for (const Offer& offer : offers) {
    UpgradePanel& row = context.views.upgradBus.rows.emplace_back();
    const auto slot = AddOfferCard(sheet.body, context.ui, row, offer);
    row.FxGain = AddRisingIcon(row.TextCurrentBonus, "upgrade", 32);
    // Compares addresses, which works only because the loop takes each offer by reference.
    if (&offer == &offers[BusController::kCapacity]) context.TeachWith(TutorialButton::BuyCapacity, slot);
  }
}

void BuildLanesPanel(const Node& parent, const ScreenContext& context) {
  const Sheet sheet = AddSheet(parent, context.ui, "Lanes", "Ticket lanes", Tone::Orange);
  context.views.upgradEntry.root = sheet.root;
  context.TeachWith(TutorialButton::CloseLanes, sheet.closeButton);
  const auto fare = AddRow(sheet.body, "Fare", kSmallGap);
  AddText(fare, "Text", "Each visitor who gets in pays", 19);
  AddIcon(fare, "ticket", 32);
  // `TicketCostChange` writes the same price here as in the top bar.
  context.views.hud.textDebugTicketCost = AddText(fare, "Cost", "").Tint(ShadesOf(Tone::Green).dark);

  const auto list = AddScrollView(sheet.body, "LaneList", kSheetGap).Shrinks();
  context.views.upgradEntry.rowList = list;
  // One card for each lane gauge, in the same order, so a lane's index finds both its row and its
  // gauge.
  for (int i = 0; i < std::ssize(context.landmarks.laneGauges); ++i) AddLaneCard(list->Content(), context, i);
}

}  // namespace Vantoly
