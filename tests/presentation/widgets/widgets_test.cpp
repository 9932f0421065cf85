/*
 * Exercises the button and progress bar views with simulated touches and captured audio. The
 * button fixture starts no services itself, so each test decides whether an audio service exists
 * and when. The handlers append to heard, which shows both which signals fired and in what order.
 * The progress bar tests read the fill and the label directly.
 */
#include "engine/audio/audio.h"
#include "engine/ui/events/raycast.h"
#include "presentation/audio/audio_service.h"
#include "presentation/theme/theme.h"
#include "presentation/widgets/button_view.h"
#include "presentation/widgets/progress_bar_view.h"
#include "support/engine/hearing.h"
#include "support/framework/services_test.h"

namespace Tarnic::UI {
namespace {

using namespace Theme;

class ButtonViewTest : public Testing::ServicesTest {
 protected:
  ButtonViewTest() {
    GetAudio().StartCapture();
    // Added before the OnClick handler, yet the tests expect "click wired ", so the order comes
    // from the view and not from here.
    view->wiredClick.Add(&*view, [this] { heard += "wired "; });
    view->OnClick.Add(&*view, [this] { heard += "click "; });
    RunFrames(2);
  }

  [[nodiscard]] Vec2 Middle() const { return view.Object().Position(); }
  [[nodiscard]] float Scale() const { return view.Object().LocalScale().x; }
  bool TapSounds() {
    Tap(Middle());
    return Testing::Listen(*this, 0.5).Peak() > 0.01f;
  }

  // Members are initialised in this order, and the view needs the canvas to exist.
  Element<Canvas> canvas = AddCanvas("Screen");
  Element<ButtonView> view = MakeButtonView(AddButton(canvas, "Go", "GO").Width(200).Pin(kCenter));
  std::string heard;
};

TEST_F(ButtonViewTest, SqueezesAndClicksSilentlyUntilTheAudioServiceHasStarted) {
  Press(Middle());
  RunSeconds(0.2);
  EXPECT_LT(Scale(), 1);
  Release();
  // Listening also lets 0.2 seconds pass, in which the button returns to full size.
  EXPECT_EQ(Testing::Listen(*this, 0.2).Peak(), 0);
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(heard, "click wired ");

  StartServices<Audio::AudioService>();
  EXPECT_TRUE(TapSounds());
}

TEST_F(ButtonViewTest, StaysQuietWithoutAnAudioService) {
  StartServices();
  EXPECT_FALSE(TapSounds());
  EXPECT_EQ(heard, "click wired ");
}

TEST_F(ButtonViewTest, WhileDisabledItIsDimmedAndStopsTouchesButIgnoresThem) {
  StartServices<Audio::AudioService>();
  const Color tint = Color::Hex(0xFFCC00);
  view->SetColor(tint);
  view->SetButtonEnabled(false);
  EXPECT_EQ(view->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
  // A disabled button still catches the touch, so that it doesn't reach what lies behind.
  EXPECT_TRUE(IsOverUi(Middle()));

  Press(Middle());
  RunSeconds(0.2);
  EXPECT_EQ(Scale(), 1);
  Release();
  EXPECT_FALSE(TapSounds());
  EXPECT_EQ(heard, "");

  view->SetButtonEnabled(true);
  // The tint comes back exactly, so dimming must not overwrite the colour that was set.
  EXPECT_EQ(view->GetColor(), tint);
}

TEST_F(ButtonViewTest, ADisabledSpriteIsSwappedInInsteadOfDimming) {
  const auto picture = AddIcon(canvas, "star");
  const SpritePtr star = picture->GetSprite();
  const SpritePtr lock = FindSprite("icons/lock.svg");
  auto& button =
      picture.Add<ButtonView>(*MakeButton(picture), ButtonView::Parts{.image = picture, .disabledSprite = lock});
  // Parts names no label here, and setting a text must then do no harm.
  button.SetText("There is no label.");

  button.SetButtonEnabled(false);
  EXPECT_EQ(button.GetSprite(), lock);
  EXPECT_EQ(button.GetColor(), kWhite);
  button.SetButtonEnabled(true);
  EXPECT_EQ(button.GetSprite(), star);
}

class ProgressBarViewTest : public Testing::EngineTest {
 protected:
  // Each member is built from the ones before it, so the order of these declarations matters.
  Element<Slider> track = AddProgressBar(AddCanvas("Screen"), "Bar");
  Ref<UiImage> fill = FillOf(track);
  Ref<Label> label = AddText(track, "Percentage", "");
  Ref<PercentProgressBarView> bar = track.Add<PercentProgressBarView>(fill, label);
};

TEST_F(ProgressBarViewTest, AJumpOrAStopEndsTheGlide) {
  // The second argument is the glide's length in seconds; 0 jumps straight to the value.
  bar->SetProgress(0, 0);
  bar->SetProgress(1, 1);
  RunSeconds(0.3);
  bar->StopAnimation();
  const float stoppedAt = fill->FillAmount();
  RunSeconds(1);
  EXPECT_TRUE(stoppedAt > 0 && stoppedAt < 1) << stoppedAt;
  EXPECT_EQ(fill->FillAmount(), stoppedAt);

  bar->SetProgress(1, 1);
  // The jump must also end the glide begun a line earlier, which would otherwise carry the fill on
  // towards 1.
  bar->SetProgress(0.25f, 0);
  RunSeconds(0.5);
  EXPECT_EQ(fill->FillAmount(), 0.25f);
}

TEST_F(ProgressBarViewTest, PercentagesRoundHalvesToEven) {
  const std::pair<float, const char*> cases[] = {{0.125f, "12%"}, {0.015f, "2%"}, {0.445f, "44%"}, {0.455f, "46%"}};
  for (const auto& [progress, text] : cases) {
    // The text shows the target at once, though the fill takes a second: no frame runs before the
    // check. 12.5 goes down to 12 and 1.5 up to 2, each to the even neighbour.
    bar->SetProgress(progress, 1);
    EXPECT_EQ(label->Text(), text);
  }
}

}  // namespace
}  // namespace Tarnic::UI
