#include "support/engine/virtual_screen.h"

#include <fmt/format.h>

#include <csignal>
#include <stdexcept>

#include "engine/io/files.h"

namespace Testing {

VirtualScreen::VirtualScreen(glm::ivec2 size)
    : _size(size),
      _server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y), "-fbdir",
               _folder.Path()}) {
  const std::optional<std::string> number = _server.ReadLine();
  if (!number) throw std::runtime_error("Xvfb did not start: " + _server.Log());
  _name = ":" + *number;
}

VirtualScreen::~VirtualScreen() {
  _server.Signal(SIGTERM);  // so that it clears its socket away
  _server.Wait();
}

Engine::Image VirtualScreen::Picture() const {
  // The file ends with the pixels, from the top left and blue first.
  const std::string bytes = Engine::Files::Read(_folder.Path() / "Xvfb_screen0").value();
  const auto* next =
      reinterpret_cast<const uint8_t*>(&bytes.at(bytes.size() - 4 * static_cast<size_t>(_size.x * _size.y)));
  Engine::Image picture(_size.x, _size.y);
  for (int y = 0; y < _size.y; ++y) {
    for (int x = 0; x < _size.x; ++x, next += 4) picture.At(x, y) = {next[2], next[1], next[0], 255};
  }
  return picture;
}

void VirtualScreen::Do(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command{"env", "DISPLAY=" + _name, "xdotool"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  ChildProcess xdotool(command);
  if (xdotool.Wait() != 0) throw std::runtime_error("xdotool failed: " + xdotool.Log());
}

}  // namespace Testing
