#include "game/tutorial/tutorial_overlay.h"

#include "engine/animation/animator.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/hud/ui_controller.h"
#include "game/hud/world_anchor.h"
#include "game/sound/sound_manager.h"
#include "game/tutorial/onboarding_manager.h"
#include "presentation/theme/effects.h"

namespace Vantoly {
namespace {

using namespace Theme;

constexpr std::array kTexts = {
    "Welcome to <color=#1F6614>Vantoly</color>! I'm Juno, your head keeper. Together we'll turn this little garden "
    "into "
    "the greatest animal park in the world.",
    "Better enclosures mean dearer tickets. <color=#93400A>Tap this one</color> and raise it to level 10. It's on me!",
    "Splendid! Now we need visitors. <color=#93400A>Tap the bus stop</color> and add a seat to our buses.",
    "Nobody can get in yet! <color=#93400A>Tap the entrance</color> and open our first ticket lane.",
    "Here they come! Crowds love a new face. <color=#93400A>Tap this plot</color> to welcome your second animal.",
    "The park is yours! Add animals, keep buses and lanes in step, and tap the shops to collect their takings.",
    "Six animals, and not a plot to spare! Let me show you how we can grow from here.",
    "<color=#52259B>Ascend</color> to fly to a bigger park. You start afresh, but with new animals to find and far "
    "richer tickets.",
    "Great news: we have saved enough to move to a <color=#52259B>bigger park</color>!",
    // Over the ascend overview, whose buttons take no tap until her next button has been.
    "Your money and upgrades stay behind, but you'll earn them back in no time. <color=#93400A>Tap NEXT</color>, then "
    "<color=#52259B>Ascend</color> when you're ready.",
    "What a view! There are four more plots here, and every ticket is worth more. Let's get building!",
};

constexpr float kDimmedAlpha = 0.635f;
constexpr float kGuideWidth = 508;
/// Centres her on the narrowest screen.
constexpr float kGuideMargin = (kReferenceSize.x - kGuideWidth) / 2;
constexpr Insets kBubblePadding{28, 28, 34, 28};
constexpr Vec2 kSeatedKeeperSize{128, 155};
/// Her name stands half above her bubble.
constexpr Vec2 kNameSize{130, 52};
constexpr float kParkSpotSize = 270;
constexpr float kButtonSpotSize = 150;
/// Further than any screen reaches.
constexpr float kFar = 2400;

/// A hidden spotlight whose four blocks line the edges of its rect.
Spotlight& AddSpotlight(const Node& parent, const std::string& name) {
  const auto hole = AddNode(parent, name).Pin(kCenter).Hidden();
  auto& spotlight = hole.Add<Spotlight>();
  for (const Vec2& side : {kTop, kBottom, kLeft, kRight}) {
    const Vec2 outwards = (side - kCenter) * kFar;
    spotlight.blocks.push_back(
        AddBox(hole, "Block", FlatBox(Color::Clear())).Size(kFar, kFar).CenterOn(side, outwards.x, outwards.y));
  }
  return spotlight;
}

Element<UiImage> AddKeeper(const Node& parent) { return AddPicture(parent, "Keeper", FindSprite("icons/guide.svg")); }

/// A hand that keeps tapping at the middle of `parent`, turned anticlockwise from pointing up. Answers what turns it.
Element<> AddTappingHand(const Node& parent, float degrees) {
  const auto wrist = AddNode(parent, "Wrist").Size(0, 0).Pin(kCenter).Rotate(degrees);
  const auto hand = AddIcon(wrist, "hand", 84).CenterOn(kCenter, 7, -48);
  hand.Add<Animator>()
      .UseRealTime()
      .AddState("Tapping", 0.8f)
      .Loop()
      .AnchoredPosition(hand.Object(), {{0, {7, -70}}, {0.4f, {7, -48}}, {0.8f, {7, -70}}});
  return wrist;
}

/// Where the hand's finger rests on a button, and how far the hand is turned anticlockwise from pointing up. A
/// mirrored hand has its palm on the other side of its finger.
struct HandPose {
  Vec2 point;
  Vec2 offset;
  float degrees;
  bool mirrored = false;
};

// A close button has only the panel's title beside it. A buy button has words on its left and mostly above and below
// it too, so the hand keeps to its right end, where the panel's rim is, and to the side that is free.
constexpr HandPose kFromTheLeft{kLeft, {14, 0}, -115};
constexpr HandPose kOnItsRightEnd{kTopRight, {-20, 4}, 6};
constexpr HandPose kBelowItsRightEnd{kBottomRight, {-6, 27}, 0};
constexpr HandPose kAboveItsRightEnd{kBottomRight, {-2, 14}, 180, true};
/// In the order of `TutorialButton`.
constexpr std::array kHandPoses = {kOnItsRightEnd, kFromTheLeft,      kBelowItsRightEnd,
                                   kFromTheLeft,   kAboveItsRightEnd, kFromTheLeft};

void Light(Spotlight& spotlight, SceneObject& target, Vec2 size) {
  spotlight.Object().SetActive(true);
  spotlight.Object().Get<UiRect>()->SetSize(size);
  spotlight.FocusOnTarget(target);
}

}  // namespace

void TutorialOverlay::Build(UiController& uiController, OnboardingManager& manager, const Targets& targets) {
  _uiController = uiController;
  _buttons = targets.buttons;
  _panelSubject = targets.panelSubject;
  for (const Vec3& point : targets.worldPoints) {
    _spots.push_back(AddNode(*this, "Spot").Pin(kCenter).Add<WorldAnchor>(point).Object());
  }
  _spots.push_back(targets.ascendButton);

  _backgroundObject = AddBox(*this, "TutorialBackground", FlatBox(kWhite)).Stretch().BlockTouches().Hidden();
  BuildSpotlight();
  BuildHand();
  BuildGuide(manager);
}

void TutorialOverlay::BuildSpotlight() {
  _spotlightObject = AddSpotlight(*this, "Spotlight");
  const BoxStyle shade{
      .radius = BoxStyle::kRound, .top = Color::Clear(), .border = kFar, .borderColor = kNight.WithAlpha(kDimmedAlpha)};
  AddBox(_spotlightObject, "Shade", shade).Stretch(-kFar);
  const BoxStyle rim{.radius = BoxStyle::kRound, .top = Color::Clear(), .border = 7, .borderColor = kWhite};
  Pulse(AddBox(_spotlightObject, "Rim", rim).Stretch(-4), 1.05f);

  MakeButton(AddLayer(_spotlightObject, "TutorialSpotlight")).OnClick(this, &TutorialOverlay::OpenWhatIsLit);
  AddTappingHand(AddNode(_spotlightObject, "Hand").Size(0, 0).Pin(kCenter, -16, 22), 205);

  SceneObject& object = _spotlightObject->Object();
  Animator& animator = object.Add<Animator>().UseRealTime();
  animator.AddState("Rest");
  animator.AddState("Focus", 0.3f).UniformScale(object, {{0, 2.5f}, {0.3f, 1, Ease::OutCubic}});
  animator.OnTrigger("Focus", "Focus").OnTrigger("Unfocus", "Rest");
}

void TutorialOverlay::BuildHand() {
  _handObject = AddSpotlight(*this, "TutorialHand");
  const auto hand = AddNode(_handObject, "Hand").Size(0, 0);
  _hand = hand;
  _wrist = AddTappingHand(hand, 0);
  _handObject->Object().Add<Animator>().AddState("Rest");
}

void TutorialOverlay::BuildGuide(OnboardingManager& manager) {
  // In the corner she stands beside what she explains, which is in the middle of a wide screen.
  const auto guide =
      AddColumn(AddSafeArea(*this), "Guide", 0).Width(kGuideWidth).Pin(kBottomLeft, kGuideMargin, 18).Hidden();
  _guideObject = guide;
  const auto keeper = AddKeeper(guide).Size(190, 230).Pin(kTopLeft, 14, 204);
  _standingKeeper = keeper;

  const auto bubble = AddPanel(guide, "Bubble").Column(kGap, kBubblePadding).BlockTouches(false);
  _bubble = bubble.Object().Get<LayoutGroup>();
  _seatedKeeper = AddKeeper(bubble).Size(kSeatedKeeperSize.x, kSeatedKeeperSize.y).Pin(kBottomLeft, 18, 16).Hidden();
  AddRibbon(bubble, "GuideName", "Juno", Tone::Green)
      .Size(kNameSize.x, kNameSize.y)
      .CenterOn(kTopLeft, 275, 0)
      .BlockTouches(false);
  _textObject = AddParagraph(bubble, "TutorialText", "", 23).AlignLeft();
  const auto buttons = AddRow(bubble, "Buttons").AlignRight();
  AddButton(buttons, "TutorialNext", "NEXT").Width(170).OnClick(&manager, [&manager] {
    StaticSoundManagerWrapper::PlayClick();
    manager.NextStep();
  });
  _buttonNextStep = buttons;

  guide.Add<Animator>()
      .UseRealTime()
      .AddState("Appear", 0.4f)
      .Alpha(guide.Object(), {{0, 0}, {0.15f, 1}})
      .UniformScale(bubble.Object(), {{0, 0.85f}, {0.25f, 1, Ease::OutBack}})
      .AnchoredPosition(keeper.Object(), {{0.05f, {14, 110}}, {0.4f, {14, 204}, Ease::OutCubic}});
}

void TutorialOverlay::SetBackground(TutorialBackground background) {
  _backgroundObject->Object().SetActive(background != TutorialBackground::Hidden);
  _backgroundObject->SetColor(kNight.WithAlpha(background == TutorialBackground::Dimmed ? kDimmedAlpha : 0));
}

void TutorialOverlay::ShowGuide(int text, bool withNextButton, bool overPanel) {
  SetText(text);
  // Over a panel, which fills the width of a phone, she sits in her bubble rather than hide the panel's words.
  _standingKeeper->SetActive(!overPanel);
  _seatedKeeper->SetActive(overPanel);
  _bubble->EditSettings().padding.left = kBubblePadding.left + (overPanel ? kSeatedKeeperSize.x + kGap : 0);
  _buttonNextStep->SetActive(withNextButton);
  _guideObject->SetActive(true);
}

void TutorialOverlay::LateUpdate() {
  if (_panelSubject && _seatedKeeper->IsActiveInHierarchy()) KeepInSight(*_panelSubject);
}

/// On a short screen her bubble would cover what she speaks of over a panel, whose list then scrolls it up above her.
void TutorialOverlay::KeepInSight(const UiRect& subject) const {
  ScrollView* const list = subject.Object().GetInParents<ScrollView>();
  auto& guide = *_guideObject->Get<UiRect>();
  guide.RebuildLayout();
  // The guide's own rect is her bubble's as it will be once it has come in, unscaled by its animation.
  const Rect bubble = guide.ScreenBounds();
  const float top = bubble.max.y + (kNameSize.y / 2 + kGap) * bubble.Size().y / guide.Size().y;
  const Rect shown = subject.ScreenBounds();
  const bool isBeside = shown.min.x >= bubble.max.x || shown.max.x <= bubble.min.x;
  if (list && !isBeside && shown.min.y < top) list->ScrollByWheel(shown.min.y - top);
}

void TutorialOverlay::HideGuide() { _guideObject->SetActive(false); }

void TutorialOverlay::SetText(int index) { _textObject->SetText(kTexts.at(index)); }

void TutorialOverlay::Spot(TutorialSpot spot) {
  _litSpot = spot;
  const float size = spot == TutorialSpot::AscendButton ? kButtonSpotSize : kParkSpotSize;
  Light(*_spotlightObject, *_spots.at(static_cast<size_t>(spot)), Vec2(size));
}

void TutorialOverlay::PointAt(TutorialButton button) {
  const UiRect& target = *_buttons.at(static_cast<size_t>(button));
  const HandPose& pose = kHandPoses.at(static_cast<size_t>(button));
  Element<>(*_hand).Pin(pose.point, pose.offset.x, pose.offset.y);
  _wrist->SetLocalRotation(FromEuler({0, 0, pose.degrees})).SetLocalScale({pose.mirrored ? -1 : 1, 1, 1});
  Light(*_handObject, target.Object(), target.Size() - Vec2(4));  // no sliver of what lies around it shows through
}

void TutorialOverlay::HidePointers() {
  _spotlightObject->Object().SetActive(false);
  _handObject->Object().SetActive(false);
  _buttonNextStep->SetActive(false);
}

bool TutorialOverlay::IsShown() const {
  return _guideObject->IsActiveSelf() || _backgroundObject->Object().IsActiveSelf() ||
         _spotlightObject->Object().IsActiveSelf() || _handObject->Object().IsActiveSelf();
}

void TutorialOverlay::OpenWhatIsLit() {
  StaticSoundManagerWrapper::PlayClick();
  switch (_litSpot) {
    case TutorialSpot::FirstEnclosure: return _uiController->OpenEnclosInterface(0);
    case TutorialSpot::BusStation: return _uiController->OpenBusInterface();
    case TutorialSpot::Entry: return _uiController->OpenEntryInterface();
    case TutorialSpot::SecondEnclosure: return _uiController->OpenEnclosInterface(1);
    case TutorialSpot::AscendButton: return _uiController->OpenAscendInterface();
  }
}

}  // namespace Vantoly
