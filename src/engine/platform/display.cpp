/*
 * Draws frames through a single renderer that is made on first use, for a window or off screen.
 * `ShowIn` hooks `Present` into the draw phase; the other drawing calls work on demand.
 */
#include "engine/platform/display.h"

#include "engine/core/runtime.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"
#include "engine/world/drawing/renderer.h"

namespace Engine {

Display& GetDisplay() { return Slot<Display>(); }

// Defined here, where `Window` and `Renderer` are complete types, as their owning pointers need.
Display::Display() = default;
Display::~Display() = default;

void Display::ShowIn(Window& window) {
  _window = &window;
  (void)GetRenderer();  // a device that cannot draw is better found out now than in every frame
  // Added after the renderer exists, since `Present` uses both pointers unchecked.
  Runtime::Current().On(Phase::Draw).Add(this, &Display::Present);
}

Image Display::Screenshot() { return GetRenderer().DrawFrame(GetPlatform().Screen().size, FrameKind::Still).Read(); }

void Display::DrawLiveFrame() {
  GetRenderer().DrawFrame(GetPlatform().Screen().size, FrameKind::Live);
  // GL may return before the drawing is done, which would cut a measured time short.
  glFinish();
}

FrameStats Display::LastFrame() const { return _renderer ? _renderer->Stats() : FrameStats(); }

void Display::WarmUp() {
  if (_window) GetRenderer().WarmUp(GetPlatform().Screen().size);
}

Renderer& Display::GetRenderer() {
  if (!_window && !_offscreen) _offscreen = std::make_unique<Window>();
  if (!_renderer) _renderer = std::make_unique<Renderer>();
  return *_renderer;
}

void Display::Present() {
  _renderer->DrawFrame(GetPlatform().Screen().size, FrameKind::Live).CopyToWindow();
  _window->Present();
}

}  // namespace Engine
