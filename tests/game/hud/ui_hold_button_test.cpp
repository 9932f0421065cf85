/*
 * Holds and taps a button to check that a long press repeats the click faster and faster, that
 * disabling the button ends the repeating, and that short taps count once each.
 */
#include "game/hud/ui_hold_button.h"

#include "presentation/theme/theme.h"
#include "support/engine/engine_test.h"

namespace Vantoly {
namespace {

class UIHoldButtonTest : public Testing::EngineTest {
 protected:
  // Has to lie on the button, which is pinned to the centre of the canvas.
  static constexpr Vec2 kOnTheButton{270, 480};

  UIHoldButtonTest() {
    button = Theme::AddButton(Theme::AddCanvas("Canvas"), "Buy", "BUY").Pin(Theme::kCenter);
    button->clicked.Add(button.Get(), [this] { ++clicks; });
    button->Object().Add<UIHoldButton>();
    RunFrames(2);
  }

  Ref<Button> button;
  int clicks = 0;
};

TEST_F(UIHoldButtonTest, RepeatsEverFasterUntilTheButtonIsDisabled) {
  Press(kOnTheButton);
  // Four clicks come in the first 1.15 s, about nine in the next second, and well over thirty in
  // the one after.
  RunSeconds(1.15);
  EXPECT_EQ(clicks, 4);
  RunSeconds(1);
  EXPECT_NEAR(clicks, 13, 1);
  RunSeconds(1);
  EXPECT_GT(clicks, 50);

  button->SetInteractable(false);
  const int beforeDisabling = clicks;
  RunSeconds(0.1);
  // The finger is still down, yet enabling the button again must not resume the repeating.
  button->SetInteractable(true);
  RunSeconds(1);
  EXPECT_EQ(clicks, beforeDisabling);
}

TEST_F(UIHoldButtonTest, QuickTapsDoNotRepeat) {
  for (int i = 0; i < 5; ++i) Hold(kOnTheButton, 0.15);
  RunSeconds(1);
  EXPECT_EQ(clicks, 5);
}

}  // namespace
}  // namespace Vantoly
