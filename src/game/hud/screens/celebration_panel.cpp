#include "game/effects/celebration_event.h"
#include "game/hud/screens/screens.h"
#include "game/hud/screens/ui_effects.h"
#include "game/hud/upgrade_rows.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {

using namespace Theme;

namespace {

constexpr float kIrisReach = 2400;  // further than any screen reaches

/// A veil of the night's colour, with a round window at the middle of its parent through which the park shows. It
/// hides a change of view more gently than a flash of white, for the screen darkens from its edges inwards. What it
/// hides cannot be clicked, and only the window lets clicks through.
Element<> AddIris(const Node& parent) {
  const auto window = AddNode(parent, "Iris").Pin(kCenter).Hidden();
  const BoxStyle veil{.radius = BoxStyle::kRound, .top = Color::Clear(), .border = kIrisReach, .borderColor = kNight};
  AddBox(window, "Veil", veil).Stretch(-kIrisReach).BlockTouches();
  const BoxStyle rim{
      .radius = BoxStyle::kRound, .top = Color::Clear(), .border = 6, .borderColor = ShadesOf(Tone::Orange).base};
  AddBox(window, "Rim", rim).Stretch(-3);
  return window;
}

/// Moves the iris from shut (0) to open (1), where its window clears the corners of the screen. It is hidden while
/// it is open, for a veil that covers nothing still costs a screenful of drawing.
AnimatorState& MoveIris(AnimatorState& clip, const Element<>& iris, Keyframes<float> openness) {
  const Keyframe<float>& last = openness.back();
  clip.Active(iris.Object(), {{0, true}, {last.seconds, last.value < 1}});
  return clip.Track<float>(std::move(openness), [window = Ref<UiRect>(iris.GetRect())](float open) {
    if (!window) return;
    const Vec2 screen = window->Object().Parent()->Get<UiRect>()->Size();
    window->SetSize(Vec2(open * glm::length(screen)));
  });
}

Element<> AddHeadline(const Node& parent, CelebrationView& view) {
  const auto headline = AddNode(parent, "Headline").Size(440, 84).CenterOn(kTop, 0, -120);
  Spin(AddIcon(headline, "rays", 380).Pin(kCenter).Tint(kWhite.WithAlpha(0.8f)), 14);
  const auto plate = AddBox(headline, "Plate", RaisedBox(Tone::Orange, 26)).Stretch();
  view.newText = AddHeading(plate, "Text", "", 42, ShadesOf(Tone::Orange).dark).Stretch({16, 16, 0, 6});
  AddIcon(headline, "star", 56).CenterOn(kTopLeft, 8, -6).Rotate(15);
  AddIcon(headline, "star", 44).CenterOn(kBottomRight, -6, 8).Rotate(-15);
  return headline;
}

Element<UiImage> AddNameCard(const Node& parent, CelebrationView& view) {
  const auto card = AddPanel(parent, "NameCard").Size(470, 150).CenterOn(kBottom, 0, 190).BlockTouches(false);
  view.image = AddPicture(AddWell(card, "Frame").Size(112, 112).Pin(kLeft, 18, 3), "Portrait").Stretch(4);
  view.barImg = AddBox(card, "Bar", FlatBox(kWhite, 20)).Stretch({142, 22, 34, 40});
  view.text = AddLabel(view.barImg, "Name", "", PlainText(36, kWhite)).Stretch({14, 0});

  const auto badge = AddIcon(card, "rosette", 88).CenterOn(kTopRight, -26, -6).Rotate(-12);
  PopWhenShown(badge);
  view.pastilleGo = badge;
  return card;
}

}  // namespace

void BuildCelebration(const Node& parent, const ScreenContext& context) {
  CelebrationView& view = context.views.celebration;
  const auto root = AddLayer(parent, "Celebration").Hidden();
  view.root = root;
  CatchTouches(root);

  const auto content = AddSafeArea(root);
  SceneObject& headline = AddHeadline(content, view).Object();
  SceneObject& card = AddNameCard(content, view).Object();
  const auto button = AddButton(content, "CloseCelebration", "GREAT!").Size(240, 70).CenterOn(kBottom, 0, 64);
  const auto iris = AddIris(root);
  // The celebration's layer is hidden at the cut back to the park, which then opens through an iris of its own.
  const auto afterglow = AddNode(parent, "Afterglow").Stretch().Hidden();
  const auto reopening = AddIris(afterglow);
  view.afterglow = reopening;
  MoveIris(AddClip(afterglow, 0.35f), reopening, {{0, 0}, {0.35f, 1, Ease::OutCubic}});

  // The camera changes while the iris is shut, and the words wait for the gift box to burst.
  auto& events = content.Add<CelebrationEvent>(context.park.game);
  Animator& animator = root.Add<Animator>();
  MoveIris(animator.AddState("Revealing", 2.3f), iris, {{0, 1}, {0.3f, 0, Ease::InCubic}, {0.65f, 1, Ease::OutCubic}})
      .UniformScale(headline, {{1.2f, 0}, {1.6f, 1, Ease::OutBack}})
      .UniformScale(card, {{1.4f, 0}, {1.8f, 1, Ease::OutBack}})
      .Active(button.Object(), {{0, false}, {2, true}})
      .UniformScale(button.Object(), {{2, 0.2f}, {2.3f, 1, Ease::OutBack}})
      .Event(0.3f, &events, &CelebrationEvent::CelebrationTime)
      .Then("Showing");
  animator.AddState("Showing", 3).Then("Ending");
  MoveIris(animator.AddState("Ending", 0.2f), iris, {{0, 1}, {0.2f, 0, Ease::InCubic}})
      .Active(button.Object(), {{0, false}})
      .Event(0.2f, [&events, afterglow = Ref<SceneObject>(afterglow)] {
        UpgradeRows::RestartFx(afterglow);
        events.CelebrationTime();
      });

  button.OnClick(&animator, [&animator] {
    StaticSoundManagerWrapper::PlayClick();
    animator.Play("Ending");
  });
}

}  // namespace Vantoly
