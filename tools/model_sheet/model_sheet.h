#pragma once

#include <string>
#include <vector>

#include "engine/graphics/image.h"

namespace Engine {
class VirtualPlatform;
}

namespace ModelSheet {

struct Options {
  int cellPixels = 320;
  int columns = 6;
  /// How far each model is turned; 180 shows the front of one that faces +z.
  float turnDegrees = 0;
  /// Shows each model in mid-stride, drawn as moving models are.
  bool walking = false;
};

/// The names of the models that match the patterns ("tree*"), in the patterns' order. Throws when one matches nothing.
[[nodiscard]] std::vector<std::string> MatchingModels(const std::vector<std::string>& patterns);

/// The models as the park's camera sees them, each in a labelled cell. It needs a runtime running on `platform`.
[[nodiscard]] Engine::Image Draw(Engine::VirtualPlatform& platform, const std::vector<std::string>& names,
                                 const Options& options);

/// Every enclosure at its first and at its last tier, side by side.
[[nodiscard]] Engine::Image DrawEnclosures(Engine::VirtualPlatform& platform, const Options& options);

}  // namespace ModelSheet
