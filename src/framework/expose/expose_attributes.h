#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/value.h"

namespace Tarnic::InGame::Editor {

/// The options of every marked member.
struct ParentExposeAttribute {
  /// Running the method from its row closes the editor.
  bool autoCloseEditor = false;
  bool forceFavorite = false;
  /// Empty for the simple name of the marked class.
  std::string groupName;
  /// When above 0, the widget re-reads the value every so many real seconds, or frames.
  float autoUpdateRealTime = 0;
  int autoUpdateFrames = 0;
  /// The first values of a method's parameter rows, one for each parameter.
  std::optional<std::vector<Engine::Value>> args;
};

/// The further options of a marked field or property.
struct ParentEditableExposeAttribute {
  static constexpr float kLowest = std::numeric_limits<float>::lowest();
  static constexpr float kHighest = std::numeric_limits<float>::max();

  bool readOnly = false;
  bool slider = false;
  float min = kLowest;
  float max = kHighest;
  /// Plus and minus buttons that step by `shifterValue`.
  bool shifter = false;
  float shifterValue = 1;

  [[nodiscard]] bool UsesMin() const { return slider || min > kLowest; }
  [[nodiscard]] bool UsesMax() const { return slider || max < kHighest; }
};

}  // namespace Tarnic::InGame::Editor
