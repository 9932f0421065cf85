/*
 * Supplies the parts from which the offer screens are put together: the small card with its
 * animation, the popup window, and the showcase, figures and buttons that fill it. Each part
 * connects its buttons to the `BasePopupManager` it is given, so one set of widgets serves every
 * kind of offer. Labels are returned, often still empty, for the caller to store where its popup
 * can fill them. The coin shower stands apart as an effect with a clip of its own.
 */
#include "game/offers/screens/offer_parts.h"

#include <numbers>

#include "engine/geometry/models.h"
#include "engine/world/model_portrait.h"
#include "game/hud/screens/ui_effects.h"
#include "game/offers/ads/ad_readiness.h"
#include "game/sound/sound_manager.h"
#include "presentation/theme/marks.h"

namespace Vantoly {

using namespace Theme;

namespace {

constexpr Vec2 kCardSize{104, 112};
// The card is pinned to the top of its slot, so the extra 18 are the gap to the next card.
constexpr float kSlotHeight = kCardSize.y + 18;

/// The slot opens and closes smoothly, so that the cards below it never jump from under a finger.
Animator& AddCardAnimator(BasePopupManager& popup, const Element<>& slot, const Node& card) {
  constexpr Vec2 kIn{0, 0};
  // Moves the card by its own width and 60 more, 164 to the right of its place.
  constexpr Vec2 kOut{kCardSize.x + 60, 0};
  // Lies over the card while it hides, so that a card on its way out cannot be pressed again. It
  // reaches 16 beyond the edges because the cross sticks out at the corner.
  SceneObject& shield = AddLayer(card, "Shield").Stretch(-16).Hidden().Object();
  CatchTouches(shield);

  // Holds the slot by value, since the animator calls it long after this function has returned.
  const auto resize = [slot](float height) { slot.Height(height); };

  // Real time keeps the card moving even while game time stands still.
  Animator& animator = popup.Object().Add<Animator>().UseRealTime();
  animator.AddState("Hidden");
  // The slot opens first, from 0 to 0.25, and the card slides in from 0.15, when most of its room
  // is there.
  animator.AddState("Showing", 0.55f)
      .Active(slot.Object(), {{0, true}})
      .Active(shield, {{0, false}})
      .Track<float>({{0, 0}, {0.25f, kSlotHeight, Ease::OutCubic}}, resize)
      .AnchoredPosition(card.Object(), {{0.15f, kOut}, {0.55f, kIn, Ease::OutBack}});
  // The reverse order: the card is gone by 0.25, and only then does the slot close. It is switched
  // off at 0.6, once its height is 0.
  animator.AddState("Hiding", 0.6f)
      .Active(slot.Object(), {{0, true}, {0.6f, false}})
      .Active(shield, {{0, true}})
      .AnchoredPosition(card.Object(), {{0, kIn}, {0.25f, kOut, Ease::InCubic}})
      .Track<float>({{0.25f, kSlotHeight}, {0.6f, 0, Ease::OutCubic}}, resize);
  return animator.OnTrigger("Show", "Showing").OnTrigger("Hide", "Hiding");
}

/// A small cross with room around it for a finger.
Element<Button> AddDismissButton(const Node& card, const std::string& name) {
  // The whole area takes the tap, though only the disc of 28 in its middle is drawn.
  const auto area = MakeButton(AddNode(card, name)).Size(kMinTapSize, kMinTapSize).CenterOn(kTopLeft, 0, -4);
  const BoxStyle disc{.radius = BoxStyle::kRound, .top = kNight.WithAlpha(0.75f), .border = 2, .borderColor = kWhite};
  AddMark(AddBox(area, "Disc", disc).Size(28, 28).Pin(kCenter), Mark::Cross, 12, kWhite).Pin(kCenter);
  return area;
}

}  // namespace

// A name that has a model gets a portrait rendered from it, and any other name is looked up as a
// sprite.
SpritePtr PictureOf(const std::string& name) {
  return HasModel(name) ? MakePortrait(FindModel(name), {.cameraDegrees = {18, -128, 0}}) : FindSprite(name);
}

void AddSmallOffer(const Node& column, BasePopupManager& popup, const OfferLook& look) {
  // Hidden until "Showing" switches it on.
  const auto slot = AddNode(column, look.name + "Offer").Size(kCardSize.x, kSlotHeight).Hidden();
  const auto card = AddNode(slot, "Card").Size(kCardSize.x, kCardSize.y).Pin(kTop);

  const auto button = AddButton(card, "Open" + look.name, "", look.tone).Stretch();
  button.OnClick(&popup, &StaticSoundManagerWrapper::PlayClick).OnClick(&popup, &BasePopupManager::OnActionButtonClick);
  // The 36 at the bottom leave a strip for the title, which is 24 high.
  const auto window = AddBox(button, "Window", FlatBox(kPaper, 13)).Stretch({7, 7, 7, 36});
  Pulse(AddPicture(window, "Picture", PictureOf(look.picture)).Size(78, 78).Pin(kCenter), 1.08f);
  AddHeading(button, "Text", look.title, kCaptionSize, ShadesOf(look.tone).dark).Height(24).DockBottom(11, 5);
  AddIcon(button, "video", 34).CenterOn(kTopRight, -8, -6).Rotate(-10);

  AddDismissButton(card, "Dismiss" + look.name)
      .OnClick(&popup, &StaticSoundManagerWrapper::PlayClickClose)
      .OnClick(&popup, &BasePopupManager::OnBackgroundClick);
  // Comes last, so that the shield lies above both the button and the cross. It also fills
  // `popup.animator`, which callers may extend afterwards.
  popup.animator = AddCardAnimator(popup, slot, card);
}

// The caller chooses what closing means, since a greeting and the full stage of an offer are
// closed by different methods.
PopupWindow AddPopupWindow(const Node& layer, BasePopupManager& popup, const OfferLook& look,
                           void (BasePopupManager::*close)()) {
  const auto holder = AddLayer(layer, look.name + "Popup");
  const Dialog dialog = AddDialog(holder, look.name, look.title, look.tone);
  dialog.backdrop.Object().SetName(look.name + "Backdrop");
  // A tap beside the dialog does the same as the cross: both get the sound and the caller's close
  // method.
  for (Button* button : {&*AddCloseButton(dialog.panel, "Close" + look.name), &dialog.backdrop.Add<Button>()}) {
    button->clicked.Add(&popup, &StaticSoundManagerWrapper::PlayClickClose);
    button->clicked.Add(&popup, close);
  }
  return {dialog.panel, AddDialogAnimator(holder, dialog)};
}

Element<UiImage> AddShowcase(const Node& panel, const OfferLook& look) {
  const Shades shades = ShadesOf(look.tone);
  BoxStyle ground = FlatBox(Lerp(shades.light, kWhite, 0.55f), 22);
  // Replacing only the lower colour turns the flat box into a gradient, from a whitened shade down
  // to the full light one.
  ground.bottom = shades.light;
  const auto showcase = AddBox(panel, "Showcase", ground).Height(216);
  // The rays measure 460 in a box 216 high, so they are clipped to it.
  Spin(AddIcon(AddLayer(showcase, "Glow").Clip(), "rays", 460).Pin(kCenter).Tint(kWhite.WithAlpha(0.9f)), 24);
  Pulse(AddPicture(showcase, "Picture", PictureOf(look.picture)).Size(200, 200).Pin(kCenter), 1.04f);
  Pulse(AddIcon(showcase, "sparkle", 38).CenterOn(kTopLeft, 62, -52), 1.3f);
  Pulse(AddIcon(showcase, "sparkle", 26).CenterOn(kBottomLeft, 88, 48), 0.7f);
  Pulse(AddIcon(showcase, "sparkle", 30).CenterOn(kTopRight, -74, -44), 0.7f);
  return showcase;
}

// The label is returned so that a text known only later can replace the first one.
Ref<Label> AddSticker(const Node& showcase, const std::string& text) {
  const auto sticker = AddBox(showcase, "Sticker", RaisedBox(Tone::Red, BoxStyle::kRound));
  sticker.Size(88, 88).CenterOn(kBottomRight, -62, 58).Rotate(-10);
  return AddHeading(sticker, "Text", text, 36, ShadesOf(Tone::Red).dark).Stretch({8, 8, 0, 8});
}

Ref<Label> AddFigure(const Node& panel, const std::string& icon, const std::string& unit) {
  const auto row = AddWell(panel, "Figure").Row(10, {16, 0}).Height(72);
  AddIcon(row, icon, 50);
  const auto figure = AddText(row, "Value", "", 40);
  // Without a unit no label is added, so the row does not reserve a gap for an empty one.
  if (!unit.empty()) AddLabel(row, "Unit", unit, PlainText(kBodySize + 2, kSoftInk));
  return figure;
}

Element<Button> AddWatchButton(const Node& parent, BasePopupManager& popup, const OfferLook& look,
                               const std::string& text) {
  const auto button = AddButton(parent, "Watch" + look.name, "", Tone::Purple).Height(76);
  const auto icon = AddIcon(button, "video", 46);
  AddHeading(button, "Text", text, 28);
  button.OnClick(&popup, &StaticSoundManagerWrapper::PlayClick);
  button.OnClick(&popup, &BasePopupManager::OnFullActionButtonClick);

  // An ad that is not loaded yet is fetched on demand, so the button stays in use.
  const auto loading = AddIcon(icon, "stopwatch", 24).CenterOn(kBottomRight, -4, 8);
  // Gets the small stopwatch on the video icon as its sign that an ad is still loading.
  button.Add<RewardedButtonStateManager>(loading);
  return button;
}

Ref<SceneObject> AddCoinShower(const Node& layer) {
  constexpr int kCoins = 14;
  // These spots are offsets from the top centre of the safe area, with negative y pointing down.
  constexpr Vec2 kPurse{-78, -45};
  constexpr Vec2 kSource{0, -440};
  const auto shower = AddNode(AddSafeArea(layer), "CoinShower").Pin(kTop).Hidden();
  AnimatorState& clip = AddClip(shower, 1.3f);
  for (int i = 0; i < kCoins; ++i) {
    // The cast keeps the fraction; dividing whole numbers would give 0 for every coin.
    const float share = static_cast<float>(i) / kCoins;
    const float angle = 2 * std::numbers::pi_v<float> * share;
    // Even coins go to a ring of radius 140 and odd ones to a ring of 80. Coin 0 has angle 0 and
    // lands at (0, -300); coin 7 has half a turn and lands at (0, -520).
    const Vec2 spread = kSource + Vec2(std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? 140.0f : 80.0f);
    // Arrivals are spread from 0.8 on, so the coins come in one after another. The last has a
    // share of 13/14, arrives at about 1.17 and has shrunk away by 1.25, within the clip's 1.3.
    // More coins or a longer spread must still fit in there.
    const float arrival = 0.8f + 0.4f * share;
    SceneObject& coin = AddIcon(shower, "coin", 52).CenterOn(kTop).Object();
    clip.AnchoredPosition(coin, {{0, kSource}, {0.35f, spread, Ease::OutCubic}, {arrival, kPurse, Ease::InCubic}})
        .UniformScale(coin, {{0, 0}, {0.25f, 1, Ease::OutBack}, {arrival, 0.9f}, {arrival + 0.08f, 0}});
  }
  return shower;
}

}  // namespace Vantoly
