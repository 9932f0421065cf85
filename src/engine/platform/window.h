#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace Engine {

class Image;

/// A window with a current OpenGL ES 3 context. There is one at a time. Where there is no display, or no such context,
/// making one throws a `FatalError` that says so.
class Window {
 public:
  /// In a smaller one the game's interface would not fit at a size that can be read. The user cannot shrink a window
  /// below it, or below the size it was opened at where that is smaller.
  static constexpr glm::ivec2 kSmallestSize{360, 500};

  /// A window that nobody sees and that needs no display, for screenshots.
  Window();
  /// Without a size it has a phone's shape, as large as suits the display.
  Window(const std::string& title, std::optional<glm::ivec2> size);

  [[nodiscard]] glm::ivec2 SizeInPixels() const;
  /// From the system's coordinates, which start at the top left and may be coarser than pixels.
  [[nodiscard]] Vec2 ToPixels(Vec2 point) const;

  void SetIcon(Image icon);
  /// Shows the back buffer.
  void Present();

 private:
  /// Keeps the video system running.
  struct Video {
    explicit Video(bool isOffscreen);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  void Open(const std::string& title, glm::ivec2 size, uint32_t flags);

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, nullptr};
  std::unique_ptr<void, void (*)(void*)> _context{nullptr, nullptr};
};

}  // namespace Engine
