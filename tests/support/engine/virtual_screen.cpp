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

void VirtualScreen::Do(const std::vector<std::string>& arguments) const { (void)Run(arguments); }

std::optional<std::string> VirtualScreen::FindWindow(std::string_view title) const {
  // xdotool's search cannot match a title that is set as UTF-8 only, as SDL's are, but it can read one. Every window
  // has a class that matches "", even one that has no class at all.
  try {
    for (const std::string& window : Run({"search", "--onlyvisible", "--class", ""})) {
      if (Run({"getwindowname", window}) == std::vector<std::string>{std::string(title)}) return window;
    }
  } catch (const std::runtime_error&) {
    // A window closed while xdotool looked at it; the next look will tell.
  }
  return std::nullopt;
}

std::vector<std::string> VirtualScreen::Run(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command{"env", "DISPLAY=" + _name, "xdotool"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  ChildProcess xdotool(command);
  std::vector<std::string> lines;
  while (std::optional<std::string> line = xdotool.ReadLine()) lines.push_back(std::move(*line));
  if (xdotool.Wait() != 0) throw std::runtime_error("xdotool failed: " + xdotool.Log());
  return lines;
}

}  // namespace Testing
