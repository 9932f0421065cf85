// Measures the real screens: how large whatever takes a tap is, and how large and how well each letter stands out.

#include <fmt/format.h>

#include "engine/graphics/image.h"
#include "engine/io/preferences.h"
#include "engine/platform/display.h"
#include "engine/platform/window.h"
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
  /// The smallest letters that a reviewer reads without leaning in, as on a phone 360 pixels wide.
  static constexpr float kSmallestTextPixels = 10;

  bool measuresFingertips = true;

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
    for (const TapTarget& target : measuresFingertips ? FindTapTargets() : std::vector<TapTarget>()) {
      const Vec2 size = target.object->Get<UiRect>()->ScreenBounds().Size();
      EXPECT_GE(std::min(size.x, size.y), kFingertipPixels) << target.object->Name();
    }
    MeasureTexts();
  }

 private:
  /// Photographs the screen with and without its texts, which shows what lies behind each letter.
  static void MeasureTexts() {
    const std::vector<ShownGraphic> shownLabels = ShownLabels();
    std::vector<Label*> labels;
    for (const ShownGraphic& shown : shownLabels) {
      auto* label = static_cast<Label*>(shown.graphic);
      labels.push_back(label);
      EXPECT_GE(TextPixels(shown), kSmallestTextPixels) << label->Object().Name() << ": " << label->Text();
      EXPECT_TRUE(IsOnScreen(shown)) << label->Object().Name() << ": " << label->Text();
    }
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

  static std::vector<ShownGraphic> ShownLabels() {
    std::vector<ShownGraphic> labels = Slot<UiSystem>().Collect(UiSystem::Purpose::Drawing);
    std::erase_if(labels, [](const ShownGraphic& shown) { return !dynamic_cast<Label*>(shown.graphic); });
    return labels;
  }

  /// Whether what is not clipped of the label lies on the screen.
  static bool IsOnScreen(const ShownGraphic& shown) {
    constexpr float kSlackPixels = 1;
    const Rect bounds = shown.graphic->GetRect().ScreenBounds();
    const Rect seen = shown.clip ? bounds.Intersect(*shown.clip) : bounds;
    const Rect screen{Vec2(-kSlackPixels), Vec2(GetPlatform().Screen().size) + kSlackPixels};
    return seen.IsEmpty() || seen.Intersect(screen) == seen;
  }

  /// The height of the label's smallest letters on the screen, as shrunk to fit.
  static float TextPixels(const ShownGraphic& shown) {
    const TextLayout& layout = static_cast<const Label*>(shown.graphic)->Layout();
    float least = INFINITY;
    for (const PlacedCharacter& letter : layout.characters) least = std::min(least, letter.size);
    return least * layout.scale * shown.pixelsPerUnit;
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

TEST_F(LegibilityTest, OfThePanelsInAWideOrSmallWindow) {
  measuresFingertips = false;  // a window, not a phone: it is worked with a mouse
  Start();
  for (const glm::ivec2& size : {glm::ivec2(1400, 500), Window::kSmallestSize}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    platform.screen = ScreenFacts::OfSize(size);
    Measure("park");
    for (const std::string panel : {"Buses", "Ascend", "Settings"}) {
      MeasureAfter({("Open" + panel).c_str()});
      player.WaitAndTap("Close" + panel);
    }
    MeasureAfter({"OpenAnimals", "ShowAnimal0"});
    player.WaitAndTap("CloseEnclosure");
  }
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
