/*
 * Builds the fake provider's two views in code: a full-screen poster with animals, a countdown and
 * a notice, and a banner with a slogan. Each builder makes a canvas for its layer, adds the
 * visible parts and ends by putting a FakeAdsDisplayer on the root. For the full-screen ad, the
 * helpers collect in Parts the controls that the displayer is given, so they must run before it is
 * added. The banner hands over an empty Parts.
 */
#include "ads/fake/house_ad.h"

#include "ads/fake/fake_ads_displayer.h"
#include "ads/screens/ad_screens.h"
#include "engine/geometry/models.h"
#include "engine/world/model_portrait.h"
#include "presentation/theme/effects.h"

namespace Tarnic::Ads {
namespace {

using namespace Theme;
using Parts = FakeAdsDisplayer::Parts;

/// One of the animals on the poster.
struct Star {
  const char* model;
  Vec2 place;
  float size;
  // In degrees, as the yaw of the portrait's camera; it turns the animal on its picture without
  // moving it on the poster.
  float cameraYaw;
  // The length of one whole hop, up and down. It differs for each star, so that they don't jump in
  // step.
  float hopSeconds;
};

/// From the back row to the front.
constexpr Star kStars[] = {{"giraffe", {-140, 35}, 290, -140, 1.3f},
                           {"elephant", {125, -5}, 240, 140, 1.6f},
                           {"flamingo", {-195, -135}, 150, -130, 1.1f},
                           {"lion", {-20, -115}, 210, -160, 0.9f},
                           {"penguin", {165, -150}, 125, 155, 0.7f}};

void AddStar(const Node& stage, const Star& star) {
  const auto picture =
      AddPicture(stage, star.model, MakePortrait(FindModel(star.model), {.cameraDegrees = {12, star.cameraYaw, 0}}));
  picture.Size(star.size, star.size).Pin(kCenter, star.place.x, star.place.y);
  // The last key equals the first, so the loop has no jump. The giraffe, with 1.3 seconds, starts
  // at y 35, is at 44 after 0.65 seconds and back at 35 after 1.3.
  AddClip(picture, star.hopSeconds)
      .Loop()
      .AnchoredPosition(
          picture.Object(),
          {{0, star.place}, {star.hopSeconds / 2, star.place + Vec2(0, 9)}, {star.hopSeconds, star.place}});
}

// The order of the calls is the order of the layers: ground, rays, hill, logo, animals, slogan.
// The ground also stops touches from reaching what lies below the ad.
void AddPoster(const Node& parent) {
  const Shades purple = ShadesOf(Tone::Purple);
  AddBox(parent, "Ground", {.top = purple.base, .bottom = Color::Hex(0xFFB3C7)}).Stretch().BlockTouches();

  // The stage has no size, so all anchors on it are the same point and the offsets of its children
  // count from there.
  const auto stage = AddNode(parent, "Poster").Size(0, 0).Pin(kCenter, 0, -20);
  Spin(AddIcon(stage, "rays", 1100).Pin(kCenter).Tint(kWhite.WithAlpha(0.45f)), 24);
  AddBox(stage, "Hill", {.radius = BoxStyle::kRound, .top = Color::Hex(0x8FD655), .bottom = Color::Hex(0x14602A)})
      .Size(2000, 2000)
      .Pin(kTop, 0, -40);
  Pulse(AddPicture(stage, "Logo", FindSprite("icons/logo.svg")).Size(390, 230).Pin(kCenter, 0, 290), 1.04f);
  for (const Star& star : kStars) AddStar(stage, star);
  AddHeading(stage, "Slogan", "The wildest day out!", 42, ShadesOf(Tone::Green).dark).Pin(kCenter, 0, -270);
}

void AddCountdown(const Node& safeArea, Parts& parts) {
  const auto pill = AddPill(safeArea, "Countdown").Pin(kTopLeft, kMargin, -kMargin);
  AddIcon(pill, "stopwatch", 36);
  AddHeading(pill, "Caption", "Reward in", kBodySize);
  // The fixed width keeps the pill from changing size as the digits change.
  parts.counter = AddHeading(pill, "Counter", "0", kHeadingSize).Width(40);
  parts.counterFrame = pill;

  // It has the same corner as the countdown and starts hidden, so the two should not be visible
  // together.
  const auto earned = AddPill(safeArea, "RewardEarned").Pin(kTopLeft, kMargin, -kMargin).Hidden();
  AddIcon(earned, "check", 40);
  AddHeading(earned, "Caption", "Reward earned!", kBodySize);
  parts.earnedNote = earned;
}

void AddNotice(const Node& safeArea, Parts& parts) {
  const auto card = AddCard(safeArea, "Notice").Row(kGap, {20, 16, 12, 16});
  card.Width(kDialogWidth + kMargin).Pin(kBottom, 0, kMargin);

  const auto texts = AddColumn(card, "Texts", 2).Flex();
  parts.displayText = AddText(texts, "DisplayText", "This is a").AlignLeft();
  AddCaption(texts, "Caption", "ad placeholder, not a real advert").AlignLeft();

  const auto outcome = AddColumn(card, "Outcome", 2).Width(100);
  // The switch starts on, so the ad succeeds unless someone turns it off.
  parts.successToggle = AddSwitch(outcome, "AdSucceeds", true);
  AddCaption(outcome, "Caption", "Success");
}

}  // namespace

void BuildFullScreenHouseAd(SceneObject& root) {
  const auto canvas = MakeAdCanvas(root, AdLayer::Fullscreen);
  AddPoster(canvas);

  Parts parts;
  const auto safeArea = AddSafeArea(canvas);
  AddCountdown(safeArea, parts);
  AddNotice(safeArea, parts);
  const auto close = AddCloseButton(safeArea, "CloseAd").Pin(kTopRight, -kMargin, -kMargin);
  parts.closeButton = close;
  // The displayer gets the parts here, so a control that is added to them later would not reach
  // it. The click needs the displayer's address, which is why the button is wired last.
  close.OnClick(&root.Add<FakeAdsDisplayer>(parts), &FakeAdsDisplayer::CloseAd);
}

void BuildBannerHouseAd(SceneObject& root) {
  const auto area = AddLayer(MakeAdCanvas(root, AdLayer::Banner), "Area");
  const auto banner = AddBox(area, "Banner", RaisedBox(Tone::Purple, 14)).Stretch().BlockTouches().Row(kGap, {16, 4});
  banner.Add<FakeBannerAutoPosition>();

  AddIcon(banner, "balloon", 54);
  const Color rim = ShadesOf(Tone::Purple).dark;
  const auto texts = AddColumn(banner, "Texts", 0).Flex();
  AddHeading(texts, "Slogan", "Vantoly: the wildest day out!", kButtonSize, rim);
  AddHeading(texts, "Caption", "Ad placeholder, not a real advert", kCaptionSize, rim);
  AddIcon(banner, "ticket", 54);
  root.Add<FakeAdsDisplayer>(Parts{});
}

}  // namespace Tarnic::Ads
