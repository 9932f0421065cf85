#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/json_fields.h"

namespace Vantoly {

/// What lives in one enclosure, as listed in assets/park/animals.json.
struct Animal {
  std::string name;
  std::string description;
  std::string model;
  std::string habitat;
  /// The colours of its panel. `text` is readable on both of the others.
  Engine::Color background;
  Engine::Color gradient;
  Engine::Color text;

  JSON_FIELDS(name, description, model, habitat, background, gradient, text)
  void Validate() const;
};

/// In the order of the enclosures.
[[nodiscard]] const std::vector<Animal>& Animals();

}  // namespace Vantoly
