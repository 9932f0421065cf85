/*
 * Builds the two popups that greet a returning player, the earnings of the absence and the daily
 * gift. Both share a frame from `AddGreeting` and a collect button that closes them, and closing
 * is what sets off the payment or the grant. Texts that depend on the player start empty and are
 * filled in through the labels stored in the managers.
 */
#include "game/offers/come_back/daily_reward_manager.h"
#include "game/offers/come_back/welcome_back_manager.h"
#include "game/offers/screens/offer_parts.h"
#include "game/offers/screens/offer_screens.h"
#include "game/sound/sound_manager.h"
#include "presentation/theme/effects.h"

namespace Vantoly {

using namespace Theme;

namespace {

constexpr int kDaysPerRow = 3;
constexpr float kDayHeight = 138;

Element<UiImage> AddGreeting(const ParkUi& ui, BasePopupManager& popup, const OfferLook& look) {
  const PopupWindow window = AddPopupWindow(ui.popupLayer, popup, look, &BasePopupManager::OnBackgroundClick);
  // A greeting has a single stage, so its window takes the place that the small card has in the
  // other offers.
  popup.animator = window.animator;
  return window.panel;
}

// `HidePopup` is virtual, so the click reaches the manager's own version, where the reward is set
// in motion.
void AddClaimButton(const Node& panel, BasePopupManager& popup, const OfferLook& look) {
  AddButton(panel, "Claim" + look.name, "COLLECT")
      .OnClick(&popup, &StaticSoundManagerWrapper::PlayClick)
      .OnClick(&popup, &BasePopupManager::HidePopup);
}

DailyRewardUI AddDayCell(const Node& row) {
  // Starting from a width of 0, the cells of a row share its space evenly, whatever they contain.
  const auto cell = AddNode(row, "Day").Flex().Width(0).Height(kDayHeight);
  // Reaches 5 beyond the cell on each side. The card comes later and covers the rest, so only a
  // rim shows.
  const auto halo = AddBox(cell, "Today", FlatBox(ShadesOf(Tone::Orange).base, 22)).Stretch(-5);
  Pulse(halo, 1.02f);
  const auto card = AddCard(cell, "Card").Stretch();
  // The rays are larger than the card is high, 150 against 138, so their layer clips them.
  Spin(AddIcon(AddLayer(card, "Glow").Clip(), "rays", 150).Pin(kCenter, 0, 12), 20);

  const auto picture = AddPicture(card, "Picture").Size(84, 84).Pin(kTop, 8, -16);
  const auto name = AddText(card, "Name", "", kCaptionSize + 1).Height(26).DockBottom(9, 6);
  const auto tab = AddBox(cell, "Tab", FlatBox(kSoftInk, 14)).Size(44, 46).Pin(kTopLeft, -3, 3);
  const auto day = AddLabel(tab, "Number", "", PlainText(16, kWhite)).Stretch();

  const auto tick = AddBox(cell, "Collected", RaisedBox(Tone::Green, BoxStyle::kRound)).Size(38, 40);
  AddIcon(tick.Pin(kTopRight, 4, 4), "check", 24).Pin(kCenter, 0, 2);
  // The order follows the fields of `DailyRewardUI`. The last two have the same type, so the
  // compiler would not notice if they were swapped.
  return {name, day, picture, {card}, tick, halo};
}

}  // namespace

void BuildWelcomeBack(const ParkUi& ui, WelcomeBackManager& popup) {
  const OfferLook look{"WelcomeBack", "Welcome back!", "icons/coins.svg", Tone::Orange};
  const auto panel = AddGreeting(ui, popup, look);
  AddIcon(AddShowcase(panel, look), "guide", 170).Pin(kBottomLeft, 0, 0);
  popup.textdescription = AddParagraph(panel, "TimeAway", "", kBodySize + 2).Width(300);
  popup.earnedText = AddFigure(panel, "coin");

  const auto buttons = AddColumn(panel, "Buttons");
  // Reaches `DoubleEarnings` through `OnFullActionButtonClick`.
  popup.button = AddWatchButton(buttons, popup, look, "DOUBLE");
  AddIcon(popup.button, "coin", 32);
  popup.earnedx2Text = AddHeading(popup.button, "Doubled", "", 28);
  AddClaimButton(buttons, popup, look);
}

void BuildDailyReward(const ParkUi& ui, DailyRewardManager& popup) {
  const OfferLook look{.name = "DailyReward", .title = "Daily reward", .tone = Tone::Blue};
  const auto panel = AddGreeting(ui, popup, look);
  AddParagraph(panel, "Pitch", "Come back every day for a new gift!", kBodySize + 1);

  popup.unlockedColor = Color::Hex(0xD3F2B6);
  popup.unlockingColor = Color::Hex(0xFFE070);
  popup.lockedColor = kWhite;
  Ref<SceneObject> row;
  // The rewards must be in place before this runs, as each gets the cell with its own index. With
  // 7 of them, days 0, 3 and 6 open a row, and the rows hold 3, 3 and 1.
  for (size_t day = 0; day < popup.rewards.size(); ++day) {
    if (day % kDaysPerRow == 0) row = AddRow(panel, "Days", 14);
    popup.rewardsUI.push_back(AddDayCell(row));
  }
  AddClaimButton(panel, popup, look);
}

}  // namespace Vantoly
