/*
 * Builds what stays on screen while the park runs: gauges over the lanes, the bar with ticket
 * price and gear, two side columns, four panel buttons and, separately, the purse. Nothing here
 * updates itself. The builders store the elements in `context.views`, and `UiController` later
 * writes texts, fills and visibility through them. They must therefore run before the views are
 * handed to `UiController::Wire`.
 */
#include "game/hud/screens/panel_parts.h"
#include "game/hud/screens/screens.h"
#include "game/hud/world_anchor.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {

using namespace Theme;

namespace {

constexpr float kEdge = 14;
constexpr float kColumnsTop = 140;
/// At this zoom a lane's gauge has its own size, which is that of the booth's counter.
constexpr float kGaugeCameraSize = 17;

LaneGauge AddLaneGauge(const Node& parent, Vec3 point) {
  const BoxStyle dial{
      .radius = BoxStyle::kRound, .top = kNight.WithAlpha(0.55f), .border = 2.5f, .borderColor = kWhite};
  // The gauge is 26 across. The fill's inset of 3.5 clears the 2.5 border and leaves a dark ring
  // of 1 around a disc 19 across.
  const auto background = AddBox(parent, "LaneGauge", dial).Size(26, 26).Pin(kCenter);
  background.Add<WorldAnchor>(point, kGaugeCameraSize);
  const auto fill = AddBox(background, "Fill", FlatBox(ShadesOf(Tone::Green).light, BoxStyle::kRound)).Stretch(3.5f);
  fill->SetFillMethod(FillMethod::Radial);
  return {fill, background};
}

void AddTopBar(const Node& parent, const ScreenContext& context) {
  const auto bar = AddLayer(parent, "TopBar");
  // Ticket and gear share this layer, so `OpenUI` and `CloseUI` hide and show both with one flag.
  context.views.hud.topManagerGo = bar;

  const auto ticket = AddPill(bar, "Ticket").Row(4, {8, 12, 0, 0}).Size(136, 48).Pin(kTopLeft, 10, -kEdge - 7);
  AddIcon(ticket, "ticket", 38);
  context.views.hud.textTicketCost = AddHeading(ticket, "TicketCost", "", 21).Flex();

  AddIconButton(bar, "OpenSettings", "gear", Tone::Blue, 60)
      .Pin(kTopRight, -kEdge, -kEdge)
      .OnClick(&context.ui, [&ui = context.ui] {
        StaticSoundManagerWrapper::PlayClick();
        ui.ShowSettingsPanel(true);
      });
}

void AddPanelButtons(const Node& parent, const ScreenContext& context) {
  HudView& hud = context.views.hud;
  const struct {
    const char* name;
    const char* icon;
    Tone tone;
    void (UiController::*open)();
    // A reference into the view, so the loop below can store each button's mark in its own field.
    Ref<SceneObject>& hint;
  } panels[] = {
      {"Animals", "paw", Tone::Green, &UiController::OpenCenterInterface, hud.enclosureHint},
      {"Buses", "bus", Tone::Blue, &UiController::OpenBusInterface, hud.busHint},
      {"Lanes", "booth", Tone::Orange, &UiController::OpenEntryInterface, hud.laneHint},
      {"Ascend", "balloon", Tone::Purple, &UiController::OpenAscendInterface, hud.notifCanAscend},
  };

  const auto bar = AddRow(parent, "PanelButtons", 14).Pin(kBottom, 0, kEdge + 2);
  for (const auto& panel : panels) {
    const auto button = AddButton(bar, std::string("Open") + panel.name, "", panel.tone).Size(108, 84);
    button.OnClick(&context.ui, &StaticSoundManagerWrapper::PlayClick).OnClick(&context.ui, panel.open);
    AddIcon(button, panel.icon, 62).Pin(kTop, 0, 14);
    AddHeading(button, "Text", panel.name, 21, ShadesOf(panel.tone).dark).Pin(kBottom, 0, 10);

    const auto hint = AddIcon(button, "alert", 32).CenterOn(kTopRight, -8, -4).Hidden();
    hint.Object().SetName("AffordableMark");
    Pulse(hint, 1.2f);
    panel.hint = hint;
  }
  // Found by the name built in the loop, "Open" plus "Ascend". Renaming that entry would break
  // this lookup.
  context.tutorial.ascendButton = bar.Object().Find("OpenAscend");
}

}  // namespace

void BuildHud(const Node& parent, const ScreenContext& context) {
  HudView& hud = context.views.hud;
  hud.enclosureMarker = context.landmarks.nextEnclosureMarker;
  hud.meshNotif = context.landmarks.markerRenderers;
  // Gauges are stored in landmark order, because `UpdateFillAmountEntries` looks them up by
  // `laneID`.
  for (const Vec3& point : context.landmarks.laneGauges) hud.fillAmountEntries.push_back(AddLaneGauge(parent, point));

  const auto safeArea = AddSafeArea(parent);
  AddTopBar(safeArea, context);
  context.slots.boostColumn = AddColumn(safeArea, "Boosts", kGap, {kEdge, 0}).Pin(kTopLeft, 0, -kColumnsTop);
  const auto offers = AddColumn(safeArea, "Offers", 0, {kEdge, 0}).Pin(kTopRight, 0, -kColumnsTop);
  context.slots.offerColumn = offers;
  // `Reset` puts this column back at x = 0, so the margin to the screen's edge is padding inside
  // the column and not part of its position.
  hud.verticalLayout = offers;
  AddPanelButtons(safeArea, context);
}

void BuildPurse(const Node& parent, const ScreenContext& context) {
  HudView& hud = context.views.hud;
  const auto purse = AddSafeArea(parent);

  EarningsView earnings;
  hud.earningsSlotBar = AddEarningsPill(purse, earnings).Pin(kTop, 0, -kEdge - 66);
  // Only the text is kept. The unit stays "/min", which fits because `TicketCostChange` writes the
  // value per minute here, even when it is zero.
  hud.textEarnings = earnings.text;

  BoxStyle plate = PanelBox();
  plate.radius = BoxStyle::kRound;
  plate.border = 4;
  plate.lip = 3;
  plate.shadow = 8;
  // The plate ends 14 + 62 = 76 below the top and the earnings pill starts at 80. The coin sticks
  // out 12 to the left (22 - 34), so a shift of 6 centres coin and plate together.
  const auto money = AddBox(purse, "Money", plate).Size(212, 62).Pin(kTop, 6, -kEdge);
  AddIcon(money, "coin", 68).CenterOn(kLeft, 22, 0);
  hud.textMoney = AddText(money, "MoneyText", "", 34).Stretch({58, 18, 4, 8});
}

}  // namespace Vantoly
