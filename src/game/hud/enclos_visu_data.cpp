/*
 * Turns the table of animals into the texts, colours and pictures that the panels show, in the
 * table's order, so that an entry's index is also its animal's.
 */
#include "game/hud/enclos_visu_data.h"

#include "engine/geometry/models.h"
#include "engine/world/model_portrait.h"
#include "game/scenery/animals.h"

namespace Vantoly {

std::vector<EnclosVisuData> EnclosVisuData::ForEveryAnimal() {
  constexpr Color kSilhouette = Color::Hex(0x5A4A5E);

  std::vector<EnclosVisuData> all;
  for (const Animal& animal : Animals()) {
    const std::shared_ptr<const Mesh> model = FindModel(animal.model);
    // The one portrait serves as both the animal's picture and its bonus picture. The locked
    // picture is rendered from the same model in a single flat colour, so its outline matches.
    const SpritePtr portrait = MakePortrait(model);
    all.push_back({.Name = animal.name,
                   .Description = animal.description,
                   .BackgroundImg = FindSprite("icons/scenery.svg"),
                   .ColorBackground = animal.background,
                   .ColorBackgroundGradient = animal.gradient,
                   .ColorText = animal.text,
                   .AnimalSprite = portrait,
                   .AnimalSpriteLock = MakePortrait(model, {.silhouette = kSilhouette}),
                   .AnimalBonusPallier = portrait});
  }
  return all;
}

}  // namespace Vantoly
