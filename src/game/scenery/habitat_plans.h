#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/json_fields.h"

namespace Vantoly {

/// An enclosure has one look as bought and one more for each tier.
inline constexpr int kHabitatTierCount = 8;

struct HabitatProp {
  std::string model;
  Engine::Vec2 at{0};  ///< x and z, from the middle of the plot.
  float scale = 1;
  float turn = 140;  ///< Degrees; unless given, it faces the camera.

  JSON_FIELDS(model, at, scale, turn)
  void Validate() const;
};

/// What each tier adds to those before it. A prop replaces any that an earlier tier put on the very same spot.
using PropsByTier = std::array<std::vector<HabitatProp>, kHabitatTierCount>;

/// One animal of an enclosure, and the tier at which it moves in.
struct HerdMember {
  int tier = 0;
  float scale = 1;

  JSON_FIELDS(tier, scale)
  void Validate() const;
};

struct HabitatPlan {
  std::string ground;   ///< A palette colour.
  std::string patches;  ///< A palette colour.
  std::string fence;    ///< A model one unit long in x.
  std::string herd;
  std::vector<std::string> scatter;  ///< Models small enough to be stepped over, strewn more thickly with each tier.
  PropsByTier tiers;

  JSON_FIELDS(ground, patches, fence, herd, scatter, tiers)
  void Validate() const;
};

/// The contents of assets/park/habitats.json.
struct HabitatPlans {
  std::map<std::string, std::vector<HerdMember>> herds;
  PropsByTier trimmings;  ///< Added to every habitat.
  std::map<std::string, HabitatPlan> habitats;

  JSON_FIELDS(herds, trimmings, habitats)
  void Validate() const;

  [[nodiscard]] static const HabitatPlans& Instance();
};

}  // namespace Vantoly
