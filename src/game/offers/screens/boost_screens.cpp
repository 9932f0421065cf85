/*
 * Builds the screens of the five boost offers and hands their widgets to the popup managers, which
 * drive them from then on. Each builder describes its offer in an `OfferLook`, and the shared
 * parts take their names, title, picture and tone from it. Four offers have a small card that
 * leads to a full popup; double money has a lasting button in the boost column instead. The small
 * card sets `animator` and the full popup `fullPopupAnimator`, so code that extends either must
 * run after the part that creates it.
 */
#include <fmt/format.h>

#include "game/economy/idle_features_levels_prices_scriptable.h"
#include "game/offers/boosts/big_bus_popup_manager.h"
#include "game/offers/boosts/gates_popup_manager.h"
#include "game/offers/boosts/vip_popup_manager.h"
#include "game/offers/boosts/x2_money_popup_manager.h"
#include "game/offers/boosts/x2_popup_manager.h"
#include "game/offers/screens/offer_parts.h"
#include "game/offers/screens/offer_screens.h"
#include "game/sound/sound_manager.h"
#include "presentation/theme/effects.h"

namespace Vantoly {

using namespace Theme;

namespace {

constexpr float kBoostWidth = 100;
constexpr const char* kWatchText = "WATCH AD";

/// The full popup of an offer, down to its pitch.
struct FullOffer {
  // Each offer goes on adding its own figures and buttons here, below the pitch.
  Element<UiImage> panel;
  // Returned for the offers that stick a label on the picture.
  Element<UiImage> showcase;
};

// Closing goes to `OnFullBackgroundClick`, because `OnBackgroundClick` belongs to the cross of the
// small card.
FullOffer AddFullOffer(const ParkUi& ui, BasePopupManager& popup, const OfferLook& look, const std::string& pitch) {
  const PopupWindow window = AddPopupWindow(ui.popupLayer, popup, look, &BasePopupManager::OnFullBackgroundClick);
  popup.fullPopupAnimator = window.animator;
  const auto showcase = AddShowcase(window.panel, look);
  AddParagraph(window.panel, "Pitch", pitch, kBodySize + 2);
  return {window.panel, showcase};
}

Element<UiImage> AddTimeTag(const Node& parent) { return AddPill(parent, "Time").Size(kBoostWidth, 30).Pin(kBottom); }

/// A dial that empties round the boost's icon, over the time left.
BoostTimerView AddBoostTimer(const ParkUi& ui, const OfferLook& look, const std::string& icon) {
  // The dial takes the upper 78 and the tag the lower 30 of these 100, so the tag overlaps the
  // dial by 8.
  const auto root = AddNode(ui.boostColumn, look.name + "Timer").Size(kBoostWidth, 100).Hidden();
  const BoxStyle rim{.radius = BoxStyle::kRound, .top = kNight.WithAlpha(0.7f), .border = 3, .borderColor = kWhite};
  const auto dial = AddBox(root, "Dial", rim).Size(78, 78).Pin(kTop);
  const auto fill = AddBox(dial, "Fill", FlatBox(ShadesOf(look.tone).base, BoxStyle::kRound)).Stretch(3);
  fill->SetFillMethod(FillMethod::Radial);
  // Added after the fill, the face covers its middle and leaves a ring 12 - 3 = 9 wide, which is
  // the part that is seen to empty.
  AddIcon(AddBox(dial, "Face", FlatBox(kPaper, BoxStyle::kRound)).Stretch(12), icon, 40).Pin(kCenter);
  PopWhenShown(root);
  return {root, AddHeading(AddTimeTag(root), "Text", "", 19).Stretch(), fill};
}

// An offer that runs for a set time appears in three places: a timer among the boosts, a small
// card among the offers and the full popup with its duration. The popup's parts are returned so
// that the caller can still decorate them.
FullOffer AddTimedOffer(const ParkUi& ui, TimedBoostPopupManager& popup, const OfferLook& look, const std::string& icon,
                        const std::string& pitch) {
  popup.timer = AddBoostTimer(ui, look, icon);
  AddSmallOffer(ui.offerColumn, popup, look);
  const FullOffer offer = AddFullOffer(ui, popup, look, pitch);
  popup.totalDurationText = AddFigure(offer.panel, "stopwatch");
  AddWatchButton(offer.panel, popup, look, kWatchText);
  return offer;
}

// With no small card to pass through, this button opens the full popup directly.
void AddDoubleMoneyButton(const ParkUi& ui, x2MoneyPopupManager& popup, const OfferLook& look) {
  const auto root = AddNode(ui.boostColumn, "DoubleMoneyBoost").Size(kBoostWidth, 112);
  const auto button = AddButton(root, "Open" + look.name, "", look.tone).Size(84, 80).Pin(kTop);
  button.OnClick(&popup, &StaticSoundManagerWrapper::PlayClick).OnClick(&popup, &BasePopupManager::ShowFullPopup);
  AddPicture(button, "Picture", PictureOf(look.picture)).Size(62, 62).Pin(kCenter, -2, 5);
  AddHeading(button, "Factor", "x2", 30, kInk).Pin(kBottomRight, -3, 6);

  const auto tag = AddTimeTag(root);
  popup.remainingText = AddHeading(tag, "Text", "", 19).Stretch();
  // The invitation fills the same tag as the time left, so the two would overlap if both were
  // visible. The popup receives both of them for that reason.
  const auto invitation = AddRow(tag, "Invitation", 4).Stretch();
  AddIcon(invitation, "video", 22);
  AddHeading(invitation, "Text", "BOOST", kCaptionSize);
  popup.emptySpaces = {invitation};
}

}  // namespace

void BuildDoubleMoneyOffer(const ParkUi& ui, x2MoneyPopupManager& popup) {
  const OfferLook look{"DoubleMoney", "Double money", "icons/coins.svg", Tone::Green};
  const auto& tuning = IdleFeaturesLevelsPricesScriptable::Instance();
  AddDoubleMoneyButton(ui, popup, look);

  // The second line of the pitch is kept by `WelcomeBackManager::EarningsFor`, which counts the
  // minutes covered by this boost twice.
  const FullOffer offer = AddFullOffer(ui, popup, look, "Every ticket pays double,\neven while you are away!");
  AddSticker(offer.showcase, "x2");
  const auto gauge = AddColumn(offer.panel, "Gauge", kSmallGap);
  popup.progressBar = AddProgressBar(gauge, "TimeLeft", Tone::Green, 40);
  popup.popupRemainingText = AddHeading(popup.progressBar, "Text", "", 24).Stretch();
  // The limit and the hours on the button come from the tuning, so the texts follow when it
  // changes.
  AddCaption(gauge, "Limit", fmt::format("Adds up to {} hours", tuning.x2PopupmMaxHours));
  popup.button = AddWatchButton(offer.panel, popup, look, fmt::format("+{} HOURS", tuning.x2PopupHoursPerRewarded));
}

void BuildQuickBusesOffer(const ParkUi& ui, x2PopupManager& popup) {
  // The third entry may name a model or a sprite; `PictureOf` looks for a model first.
  const OfferLook look{"QuickBuses", "Quick buses", "bus_1", Tone::Blue};
  AddSticker(AddTimedOffer(ui, popup, look, "bus", "Step on it!\nBuses come twice as often.").showcase, "x2");
}

void BuildOpenGatesOffer(const ParkUi& ui, GatesPopupManager& popup) {
  const OfferLook look{"Gates", "Open gates", "icons/gates.svg", Tone::Orange};
  AddTimedOffer(ui, popup, look, "gates", "No more queueing!\nVisitors pay and walk straight in.");
}

// Put together without `AddTimedOffer`: this offer shows how many visitors the bus holds, and has
// neither a timer nor a duration.
void BuildBigBusOffer(const ParkUi& ui, BigBusPopupManager& popup) {
  const OfferLook look{"BigBus", "Big bus", "bus_super", Tone::Green};
  AddSmallOffer(ui.offerColumn, popup, look);
  const FullOffer offer = AddFullOffer(ui, popup, look, "A packed super bus is passing by.\nWave it in!");
  popup.capacityText = AddFigure(offer.panel, "visitors", "visitors");
  AddWatchButton(offer.panel, popup, look, kWatchText);
}

void BuildVipOffer(const ParkUi& ui, VIPPopupManager& popup) {
  const OfferLook look{"Vip", "VIP guest", "vip_boat", Tone::Purple};
  AddSmallOffer(ui.offerColumn, popup, look);
  // Needs the animator that `AddSmallOffer` has just created. The "ForceShow" trigger enters this
  // state, whose event at time 0 calls `ShowPopup`, so the popup can be brought up through the
  // animator.
  popup.animator->AddState("Forced").Event(0, &popup, &VIPPopupManager::ShowPopup);
  popup.animator->OnTrigger("ForceShow", "Forced");

  const FullOffer offer = AddFullOffer(ui, popup, look, "A wealthy animal lover has docked\nand would like to donate.");
  // The sticker starts blank, and the popup keeps its label to write the multiplier later.
  popup.multiplierText = AddSticker(offer.showcase, "");
  popup.totalEarningText = AddFigure(offer.panel, "coin");
  popup.button = AddWatchButton(offer.panel, popup, look, kWatchText);
}

}  // namespace Vantoly
