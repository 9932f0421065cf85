#pragma once

#include <array>

#include "game/economy/static_strings.h"

namespace Vantoly {

/// A run of steps of the main tutorial, and the levels of one feature that it has the player buy.
struct TutorialChapter {
  int firstStep;
  /// The step that the purchase sets off.
  int purchaseStep;
  const char* category;
  int feature;
  int firstLevel;
  int lastLevel;
};

inline constexpr std::array<TutorialChapter, 4> kTutorialChapters = {{
    {0, 3, StaticStrings::CategoryAnimals, 0, 0, 10},  // up to the first tier
    {5, 7, StaticStrings::CategoryBuses, 0, 1, 1},
    {8, 10, StaticStrings::CategoryLanes, 0, 0, 0},
    {11, 13, StaticStrings::CategoryAnimals, 1, 0, 0},
}};

}  // namespace Vantoly
