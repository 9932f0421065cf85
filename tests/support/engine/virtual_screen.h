#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/image.h"
#include "support/engine/child_process.h"

namespace Testing {

/// An X server whose screen is a file.
class VirtualScreen {
 public:
  explicit VirtualScreen(glm::ivec2 size);
  ~VirtualScreen();

  /// For the variable DISPLAY.
  [[nodiscard]] const std::string& Name() const { return _name; }
  [[nodiscard]] Engine::Image Picture() const;
  /// Runs xdotool on this screen; throws when that fails.
  void Do(const std::vector<std::string>& arguments) const;
  /// The id of a window shown with that title, for `Do`.
  [[nodiscard]] std::optional<std::string> FindWindow(std::string_view title) const;

 private:
  /// What xdotool printed, line by line; throws when that fails.
  [[nodiscard]] std::vector<std::string> Run(const std::vector<std::string>& arguments) const;

  glm::ivec2 _size;
  TempDir _folder;
  ChildProcess _server;
  std::string _name;
};

}  // namespace Testing
