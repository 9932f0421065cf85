#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"
#include "framework/prelude.h"

namespace Vantoly {

/// How the panels present one enclosure.
struct EnclosVisuData {
  /// One for each animal, with portraits that are rendered from its model when they are first drawn.
  [[nodiscard]] static std::vector<EnclosVisuData> ForEveryAnimal();

  std::string Name;
  std::string Description;
  SpritePtr BackgroundImg;
  Color ColorBackground;
  Color ColorBackgroundGradient;
  Color ColorText;
  SpritePtr AnimalSprite;
  SpritePtr AnimalSpriteLock;
  /// Stands for a tier that adds animals.
  SpritePtr AnimalBonusPallier;
};

}  // namespace Vantoly
