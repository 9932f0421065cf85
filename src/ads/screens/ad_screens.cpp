/*
 * Builds the loading and waiting screens as node trees and registers them, with the two house ads,
 * as templates under fixed names. Both screens come from one panel builder. Each then gives its
 * root a canvas group and a script that fades it in through that group. The waiting screen also
 * hands its button to the script, and the button's click comes back to the same script.
 */
#include "ads/screens/ad_screens.h"

#include <cmath>
#include <numbers>

#include "ads/fake/house_ad.h"
#include "ads/screens/safe_area_canvas.h"
#include "ads/screens/ui_rotator.h"
#include "ads/screens/waiting_for_reward_screen_script.h"
#include "engine/scene/templates.h"
#include "presentation/theme/theme.h"

namespace Tarnic::Ads {
namespace {

using namespace Theme;

constexpr float kSecondsBeforeSeen = 0.3f;
// Counted from the script's Init, whereas the delay above is counted from its OnStart.
constexpr float kSecondsBeforeGetReward = 5;

/// A ring of dots that chase each other round an icon.
void AddSpinner(const Node& parent, const std::string& icon) {
  constexpr int kDots = 10;
  constexpr float kRadius = 62;
  const auto spinner = AddNode(parent, "Spinner").Size(160, 160);
  AddIcon(spinner, icon, 68).Pin(kCenter);

  const auto ring = AddLayer(spinner, "Ring");
  // The rotator sits on the ring and not on the spinner, so the icon stays upright while the dots
  // turn.
  ring.Add<UIRotator>().rotationSpeed.z = -180;
  for (int i = 0; i < kDots; ++i) {
    // Runs from 0 to 0.9. Dot 5 has 0.5, which puts it opposite the first dot, 15 wide and with an
    // alpha of 0.65.
    const float tail = static_cast<float>(i) / kDots;
    const float angle = tail * 2 * std::numbers::pi_v<float>;
    const float size = 22 - 14 * tail;
    AddBox(ring, "Dot", FlatBox(ShadesOf(Tone::Purple).base.WithAlpha(1 - 0.7f * tail), BoxStyle::kRound))
        .Size(size, size)
        .Pin(kCenter, kRadius * std::cos(angle), kRadius * std::sin(angle));
  }
}

/// A dimmed screen with a spinner and a message. Answers its panel.
Element<UiImage> AddWaitPanel(SceneObject& root, AdLayer layer, const std::string& icon, const std::string& message) {
  const auto canvas = MakeAdCanvas(root, layer);
  AddBackdrop(canvas);
  const auto panel = AddPanel(AddLayer(canvas, "SafeArea"), "Panel").Column(kGap, {30, 30, 28, 36});
  panel.Width(380).Pin(kCenter);
  // This component looks for a direct child of the canvas by the name "SafeArea", so the layer
  // above must keep its name and its place.
  canvas.Add<SafeAreaCanvas>();

  AddSpinner(panel, icon);
  AddText(panel, "Message", message, kButtonSize);
  return panel;
}

void BuildLoadingScreen(SceneObject& root) {
  AddWaitPanel(root, AdLayer::Loading, "balloon", "Loading your video...");
  root.Add<LoadingScreenScript>(root.Add<CanvasGroup>(), kSecondsBeforeSeen);
}

void BuildWaitingScreen(SceneObject& root) {
  const auto panel = AddWaitPanel(root, AdLayer::Waiting, "star", "Your reward is on its way...");
  const auto button = AddButton(panel, "GetReward", "Get it now");
  auto& script = root.Add<WaitingForRewardScreenScript>(root.Add<CanvasGroup>(), kSecondsBeforeSeen, button.Object(),
                                                        kSecondsBeforeGetReward);
  button.OnClick(&script, &WaitingForRewardScreenScript::OnGetRewardClick);
}

}  // namespace

// The enumerator's number is passed on as it is, 501 for Loading and 503 for Fullscreen, so the
// order in AdLayer matters.
Element<Canvas> MakeAdCanvas(SceneObject& root, AdLayer layer) { return MakeCanvas(root, static_cast<int>(layer)); }

void RegisterAdTemplates() {
  Templates().Register("AdLoadingScreen", BuildLoadingScreen);
  Templates().Register("AdWaitingScreen", BuildWaitingScreen);
  Templates().Register("FakeFullScreenAd", BuildFullScreenHouseAd);
  Templates().Register("FakeBannerAd", BuildBannerHouseAd);
}

}  // namespace Tarnic::Ads
