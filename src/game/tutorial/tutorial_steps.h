#pragma once

#include <optional>

#include "engine/core/math.h"
#include "framework/prelude.h"

namespace Vantoly {

/// The full-screen background, which takes every touch unless it is hidden.
enum class TutorialBackground { Hidden, Transparent, Dimmed };

/// What the spotlight can single out: four places in the park, and the HUD's ascend button.
enum class TutorialSpot { FirstEnclosure, BusStation, Entry, SecondEnclosure, AscendButton };

/// The panels' buttons that the hand can point at.
enum class TutorialButton { BuyEnclosure, CloseEnclosure, BuyCapacity, CloseBuses, BuyLane, CloseLanes };

/// One step of a tutorial: what it does at once, how long it waits, and what it then shows.
struct TutorialStep {
  /// A number that no tutorial has ends the main one.
  [[nodiscard]] static const TutorialStep& Find(int number);

  int number = 0;

  TutorialBackground whileWaiting = TutorialBackground::Transparent;
  /// The guide, if she is there, stays during the wait.
  bool keepsGuide = false;
  std::optional<Vec3> camera;
  bool startsPark = false;
  bool endsAscendTutorial = false;

  float waitSeconds = 0.3f;

  /// Which of the taught purchases the money is topped up for.
  std::optional<int> topUp;
  /// What the guide says. Without a `spot` she also shows the next button.
  std::optional<int> text;
  /// She speaks over an open panel.
  bool overPanel = false;
  std::optional<TutorialSpot> spot;
  std::optional<TutorialButton> hand;
  /// The end of the celebration that has just begun is what leads on.
  bool awaitsCelebration = false;
  bool endsMainTutorial = false;
  bool closesUi = false;
};

}  // namespace Vantoly
