#pragma once

#include <memory>

#include "engine/core/owner.h"
#include "engine/graphics/frame_stats.h"
#include "engine/graphics/image.h"

namespace Engine {

class Renderer;
class Window;

/// The picture on the screen. No graphics device is touched until something is really drawn; without a window, that
/// happens off screen.
class Display final : public Owner {
 public:
  Display();
  ~Display() override;

  /// Shows every frame from now on in the window, which outlives the runtime. Call it before anything is drawn.
  void ShowIn(Window& window);

  /// In a window, prepares the graphics driver for the first frame of a world, which then shows sooner. Call it while
  /// the screen has time to spare.
  void WarmUp();

  /// Draws the scenes as they are now, at full quality.
  [[nodiscard]] Image Screenshot();
  /// Draws a frame as a window would show it, and waits until it is finished. For measuring.
  void DrawLiveFrame();

  /// Of the latest frame or screenshot.
  [[nodiscard]] FrameStats LastFrame() const;

  [[nodiscard]] Renderer& GetRenderer();

 private:
  void Present();

  Window* _window = nullptr;
  std::unique_ptr<Window> _offscreen;
  std::unique_ptr<Renderer> _renderer;
};

[[nodiscard]] Display& GetDisplay();

}  // namespace Engine
