// Measures the real screens at 540x960: how large whatever takes a tap is, and how well each letter stands out.

#include "engine/graphics/image.h"
#include "engine/io/preferences.h"
#include "engine/platform/display.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/visuals/label.h"
#include "game/entry_scene/entry_scene.h"
#include "game/tutorial/onboarding_manager.h"
#include "support/e2e/offers_test.h"
#include "support/engine/contrast.h"

namespace Vantoly {
namespace {

class LegibilityTest : public Testing::OffersTest {
 protected:
  static constexpr float kFingertipPixels = 44;

  /// Taps each of these in turn, and measures the screen that it leads to.
  void MeasureAfter(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
      player.WaitAndTap(button, 60);
      Measure(std::string("after ") + button);
    }
  }

  void Measure(const std::string& screen, double secondsToSettle = 0.7) {
    SCOPED_TRACE(screen);
    RunSeconds(secondsToSettle);
    for (const TapTarget& target : FindTapTargets()) {
      const Vec2 size = target.object->Get<UiRect>()->ScreenBounds().Size();
      EXPECT_GE(std::min(size.x, size.y), kFingertipPixels) << target.object->Name();
    }
    MeasureTexts();
  }

 private:
  /// Photographs the screen with and without its texts, which shows what lies behind each letter.
  static void MeasureTexts() {
    const std::vector<Label*> labels = ShownLabels();
    const Image with = GetDisplay().Screenshot();
    for (Label* label : labels) label->SetEnabled(false);
    const Image without = GetDisplay().Screenshot();
    for (Label* label : labels) label->SetEnabled(true);

    int measured = 0;
    for (const Label* label : labels) {
      const std::optional<float> contrast = LeastContrast(*label, with, without);
      if (!contrast) continue;
      ++measured;
      EXPECT_GE(*contrast, Testing::kReadableContrast) << label->Object().Name() << ": " << label->Text();
    }
    EXPECT_GT(measured, 0);
  }

  static std::vector<Label*> ShownLabels() {
    std::vector<Label*> labels;
    for (const ShownGraphic& shown : Slot<UiSystem>().Collect(UiSystem::Purpose::Drawing)) {
      if (auto* label = dynamic_cast<Label*>(shown.graphic)) labels.push_back(label);
    }
    return labels;
  }

  /// Against its outline, or else its ground. Nothing for a label that is covered or dimmed, and so not meant to be
  /// read.
  static std::optional<float> LeastContrast(const Label& label, const Image& with, const Image& without) {
    std::optional<float> least;
    for (const PlacedCharacter& letter : label.Layout().characters) {
      const Color ink = letter.color.value_or(label.GetColor());
      const Vec2 origin(label.Object().ToWorld({letter.pen, 0}));
      const int y = with.Height() - 1 - static_cast<int>(origin.y + letter.size * label.Layout().scale * 0.3f);
      for (int x = static_cast<int>(origin.x); x < static_cast<int>(origin.x + letter.advance); ++x) {
        if (!with.Contains({x, y, 1, 1}) || with.At(x, y) != ToPixel(ink) || with.At(x, y) == without.At(x, y))
          continue;
        const Pixel behind = without.At(x, y);
        const Color ground = label.Style().outlineWidth > 0 ? label.Style().outlineColor
                                                            : Color::Hex(behind.r << 16 | behind.g << 8 | behind.b);
        least = std::min(least.value_or(INFINITY), Testing::Contrast(ink, ground));
      }
    }
    return least;
  }
};

TEST_F(LegibilityTest, OfAFirstLaunch) {
  Preferences::Instance().SetInt(OnboardingManager::kStepKey, 0);
  acceptsConsent = false;
  Launch();
  player.WaitFor("ConsentAcceptAll");
  Measure("consent");
  MeasureAfter({"ConsentCustomize", "ConsentSave"});
  player.WaitFor(kEntrySceneName);
  Measure("title", 0.4);
  player.WaitFor("TutorialNext");
  Measure("tutorial");
}

TEST_F(LegibilityTest, OfThePanels) {
  Start();
  Measure("park");
  for (const std::string panel : {"Buses", "Lanes", "Ascend", "Settings"}) {
    MeasureAfter({("Open" + panel).c_str()});
    player.WaitAndTap("Close" + panel);
  }
  MeasureAfter({"OpenAnimals", "ShowAnimal0", "NextEnclosure"});
}

TEST_F(LegibilityTest, OfTheOffers) {
  Start();
  player.WaitFor("OpenVip", 60);
  Measure("small offers");
  for (const std::string offer : {"Vip", "BigBus", "Gates"}) {
    MeasureAfter({("Open" + offer).c_str()});
    player.WaitAndTap("Close" + offer);
  }
  MeasureAfter({"OpenDoubleMoney", "WatchDoubleMoney"});
  RunSeconds(3);
  MeasureAfter({"CloseAd"});
}

TEST_F(LegibilityTest, OfTheGifts) {
  SkipDailyReward(-kDay);
  Launch();
  player.WaitFor("ClaimDailyReward");
  Measure("daily reward");
  Play("start");
  StayAway(Absence::InBackground, kHour / 3);
  player.WaitFor("ClaimWelcomeBack");
  Measure("welcome back");
}

}  // namespace
}  // namespace Vantoly
