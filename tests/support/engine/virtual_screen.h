#pragma once

#include <string>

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

 private:
  glm::ivec2 _size;
  TempDir _folder;
  ChildProcess _server;
  std::string _name;
};

}  // namespace Testing
