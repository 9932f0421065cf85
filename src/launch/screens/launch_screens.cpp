/*
 * Builds the object trees of the launch and attaches the views that run them. Each of the two
 * screens starts from one `Parts`, which the helpers fill in turn: the cover gives the canvas
 * group, the loading panel the bar and the timeout button, the failure popup itself and its two
 * buttons. The view is added last, because it takes the finished `Parts` and uses them without
 * checking for gaps. The staff tag stands apart, on a canvas of its own.
 */
#include "launch/screens/launch_screens.h"

#include <cmath>

#include "framework/staff/tarnicer_checker.h"
#include "launch/screens/studio_logo.h"
#include "launch/screens/title_backdrop.h"
#include "launch/views/tarnic_splash_screen_view.h"
#include "launch/views/version_number_view.h"
#include "presentation/theme/effects.h"

namespace Tarnic::Loading {
namespace {

using namespace Theme;
using Parts = LoadingScreenView::Parts;

constexpr int kStaffWarningSortOrder = 30000;

/// Fills the canvas, and keeps touches from the scene that opens behind it.
Parts CoverScreen(SceneObject& root) {
  const auto screen = Element(Node(root).GetRect()).Stretch();
  CatchTouches(screen);
  return {.canvasGroup = screen.Add<CanvasGroup>()};
}

void AddLoadingPanel(const Node& parent, Parts& parts) {
  const auto safeArea = AddSafeArea(parent);
  const auto column = AddColumn(safeArea, "Loading", 16).Width(kDialogWidth).Pin(kBottom, 0, 44);
  parts.timeoutSupportButton =
      UI::MakeButtonView(AddButton(column, "TimeoutSupport", "Contact support", Tone::Blue).Width(280));
  const auto panel = AddPanel(column, "Panel").Column(10, {28, 28, 22, 30});
  const Ref<Label> message = AddText(panel, "Message", "", kButtonSize).Height(34);
  const auto bar = AddProgressBar(panel, "LoadingBar", Tone::Blue, 40);
  parts.progressBar = bar.Add<UI::TextualProgressBarView>(FillOf(bar), message);

  const auto version = AddLabel(safeArea, "Version", "", OutlinedText(kCaptionSize, ShadesOf(Tone::Green).dark));
  version.Height(30).DockBottom(4).Add<VersionNumberView>(version.Get());
}

/// Hides another object while its own is shown, where the two would lie across each other.
class HidesWhileShown final : public Component {
 public:
  explicit HidesWhileShown(Ref<SceneObject> covered) : _covered(std::move(covered)) {}

 private:
  // These two follow the active state of the object this sits on, so whoever opens or closes it
  // need not know of the covered one.
  void OnEnable() override { Show(false); }
  void OnDisable() override { Show(true); }
  void Show(bool shown) const {
    if (_covered) _covered->SetActive(shown);
  }

  Ref<SceneObject> _covered;
};

Element<> AddFailurePopup(const Node& parent, Parts& parts) {
  const Dialog dialog = AddDialog(parent, "FailurePopup", "Oh no!", Tone::Red);
  PopWhenShown(dialog.panel);
  AddIcon(dialog.panel, "alert", 96);
  AddParagraph(dialog.panel, "Message", "The park could not open.\nCheck your connection and try again.");
  parts.retryButton = UI::MakeButtonView(AddButton(dialog.panel, "Retry", "Try again"));
  parts.failureSupportButton =
      UI::MakeButtonView(AddButton(dialog.panel, "FailureSupport", "Contact support", Tone::Blue));
  parts.failurePopup = dialog.root.Hidden();
  return dialog.root;
}

/// Somebody unseen keeps walking across the meadow.
void AddPawPrints(const Node& meadow) {
  constexpr int kCount = 8;
  constexpr float kStepSeconds = 0.2f;
  const auto trail = AddNode(meadow, "PawPrints").Pin(kCenter);
  // Print i starts at 0.2 * i seconds and is gone 1.4 seconds later, so the last, at 1.4, fades
  // out at 2.8, just where the clip of 8 * 0.2 + 1.2 seconds starts over.
  AnimatorState& clip = AddClip(trail, kCount * kStepSeconds + 1.2f).Loop();
  for (int i = 0; i < kCount; ++i) {
    const auto step = static_cast<float>(i);
    // The steps run from x = -224 to 224, centred on the node; even ones fall 20 to one side of
    // the wave and odd ones 20 to the other, like left and right feet.
    const Vec2 place(-224 + 64 * step, -44 + 16 * std::sin(step * 0.8f) + (i % 2 == 0 ? 20.0f : -20.0f));
    // The turn follows the wave: its slope is 16 * 0.8 / 64 = 0.2 times the cosine, an angle of
    // roughly 12 degrees at most.
    const auto print =
        AddIcon(trail, "paw", 48).Pin(kCenter, place.x, place.y).Rotate(-90 + 12 * std::cos(step * 0.8f));
    print.Tint(Color::Hex(0x2C6B22).WithAlpha(0.6f));
    const float at = step * kStepSeconds;
    clip.UniformScale(print.Object(), {{at, 0}, {at + 0.2f, 1, Ease::OutBack}})
        .Alpha(print.Object(), {{at + 1, 1}, {at + 1.4f, 0}});
  }
}

void AddBalloon(const Node& parent, Vec2 place, float size, float swaySeconds) {
  const auto balloon = AddIcon(parent, "balloon_large", size).CenterOn(place);
  // The last key repeats the first, so the loop has no jump; a size of 130 drifts by 13 and back.
  AddClip(balloon, swaySeconds)
      .Loop()
      .AnchoredPosition(balloon.Object(), {{0, {0, 0}}, {swaySeconds / 2, {0, size / 10}}, {swaySeconds, {0, 0}}});
}

}  // namespace

void BuildSplashScreen(SceneObject& root) {
  Parts parts = CoverScreen(root);
  AddStudioBackdrop(root);
  const auto logo = AddStudioLogo(root);
  const auto afterAnimation = AddLayer(root, "AfterAnimation");
  AddLoadingPanel(afterAnimation, parts);
  // The popup hangs on the root, since the layer with the loading panel is hidden while the logo
  // plays and would hide the popup with it.
  AddFailurePopup(root, parts);
  root.Add<TarnicSplashScreenView>(parts, logo.Get(), afterAnimation.Object());
}

void BuildLoadingScreen(SceneObject& root) {
  Parts parts = CoverScreen(root);
  const TitleBackdrop backdrop = AddTitleBackdrop(root);
  PopWhenShown(backdrop.logo);
  AddBalloon(root, {0.72f, 0.55f}, 130, 3);
  AddBalloon(root, {0.24f, 0.57f}, 70, 4);
  AddPawPrints(backdrop.meadow);
  AddLoadingPanel(root, parts);
  AddFailurePopup(root, parts).Add<HidesWhileShown>(backdrop.logo.Object());  // or it would cut across the letters
  root.Add<LoadingScreenView>(parts);
}

void BuildStaffWarning(SceneObject& root) {
  root.Add<Staff::IsTarnicerToggle>();  // the players' program shares the settings that ask for it
  const auto safeArea = AddSafeArea(MakeCanvas(root, kStaffWarningSortOrder));
  AddBadge(safeArea, "Warning", "STAFF BUILD - NOT FOR RELEASE").Pin(kTop, 0, -2);
}

}  // namespace Tarnic::Loading
