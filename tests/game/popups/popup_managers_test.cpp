/*
 * Shows popups over an open park and checks when they hide, when they come back and who may end UI
 * mode. The popups are built in code with a hide delay of 3 seconds, and the timings in the tests
 * are reckoned from that. UI mode is shared with the panels of the HUD, so a popup may only leave
 * it when it was the one to enter.
 */
#include "engine/core/time.h"
#include "game/hud/screens/ui_effects.h"
#include "game/popups/delayed_popup_manager.h"
#include "support/game/hud_test.h"

namespace Vantoly {
namespace {

/// A popup whose small layer enters UI mode, as a greeting does.
class Greeting final : public BasePopupManager {
 public:
  void ShowPopup() override {
    BasePopupManager::ShowPopup();
    EnterUiMode();
  }
};

class Popups : public Testing::HudTest {
 protected:
  Popups() {
    OpenPark();
    Game().SetInGame(false);
  }

  template <class T>
  static T& AddPopup() {
    T& popup = SceneObject::Create("Popup").Add<T>();
    popup.uiController = Ui();
    popup.autoHideAfter = 3;
    return popup;
  }
};

TEST_F(Popups, OnlyARefreshExtendsTheAutoHide) {
  auto& popup = AddPopup<BasePopupManager>();
  popup.ShowPopup();
  RunSeconds(2);
  // The refresh at second 2 moves the end to second 5. The plain ShowPopup at second 4 must not
  // move it to 7, so the popup is gone at 5.1.
  popup.ShowOrRefreshPopup();
  RunSeconds(2);
  popup.ShowPopup();
  EXPECT_TRUE(popup.IsDisplayed());
  RunSeconds(1.1);
  EXPECT_FALSE(popup.IsDisplayed());
}

TEST_F(Popups, TheAutoHideAlsoFiresAtExactlyZero) {
  auto& popup = AddPopup<BasePopupManager>();
  // Twelve frames of 0.25 seconds make exactly 3, as binary fractions add up without rounding. A
  // countdown that hides only below zero would still show the popup.
  platform.forcedFrameSeconds = 0.25;
  popup.ShowPopup();
  RunFrames(12);
  EXPECT_FALSE(popup.IsDisplayed());
}

TEST_F(Popups, AFullPopupStaysUpAndLeavesUiModeOnce) {
  auto& popup = AddPopup<BasePopupManager>();
  const auto holder = Theme::AddLayer(Named("Popups"), "Offer");
  const Theme::Dialog dialog = Theme::AddDialog(holder, "OfferDialog", "Offer");
  Theme::AddButton(dialog.panel, "Take", "TAKE").OnClick(&popup, &BasePopupManager::OnFullActionButtonClick);
  popup.fullPopupAnimator = AddDialogAnimator(holder, dialog);

  popup.ShowPopup();
  popup.OnActionButtonClick();
  // Longer than the 3 seconds after which the small popup would have hidden itself.
  RunSeconds(4);
  EXPECT_TRUE(popup.IsDisplayed());
  EXPECT_TRUE(Ui().IsInUI());

  TapWidget("Take");
  EXPECT_FALSE(popup.IsDisplayed());
  EXPECT_FALSE(IsShown("OfferDialog"));
  EXPECT_FALSE(Ui().IsInUI());

  // UI mode now belongs to the bus panel, so neither a repeated hide nor a new small popup may end
  // it.
  Ui().OpenBusInterface();
  popup.HideFullPopup();
  popup.ShowPopup();
  popup.HidePopup();
  EXPECT_TRUE(Ui().IsInUI()) << "the bus panel's UI mode is not the popup's to leave";
}

TEST_F(Popups, ASmallPopupThatEnteredUiModeLeavesItWhenItTimesOut) {
  AddPopup<Greeting>().ShowPopup();
  EXPECT_TRUE(Ui().IsInUI());
  RunSeconds(3.1);
  EXPECT_FALSE(Ui().IsInUI());
}

TEST_F(Popups, ADelayedPopupComesBackItsDelayAfterEachHide) {
  auto& popup = AddPopup<DelayedPopupManager>();
  popup.initialDelay = 2;
  popup.delay = 5;
  auto& manager = popup.Object().Add<RewardPopupManager>();
  manager.popups = {popup};

  const auto secondsUntilShown = [&] {
    const double start = Time::Game();
    EXPECT_TRUE(RunUntil([&] { return popup.IsDisplayed(); }));
    return Time::Game() - start;
  };
  manager.Init();
  EXPECT_NEAR(secondsUntilShown(), 2, 0.1);
  RunSeconds(1);
  manager.Reset();
  // The clock starts after the reset, so this expects the repeat delay of 5 and not the initial 2.
  // A popup that was still up would give about 0.
  EXPECT_NEAR(secondsUntilShown(), 5, 0.1);
}

}  // namespace
}  // namespace Vantoly
