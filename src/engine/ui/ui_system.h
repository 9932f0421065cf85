#pragma once

#include <optional>
#include <vector>

#include "engine/ui/events/pointer_router.h"
#include "engine/ui/visuals/graphic.h"

namespace Engine {

/// A graphic on a canvas, with what the rects and groups above it do to it.
struct ShownGraphic {
  Graphic* graphic = nullptr;
  float pixelsPerUnit = 1;
  float alpha = 1;
  /// In screen pixels.
  std::optional<Rect> clip;
};

/// Keeps the canvases fitted to the screen, hands them the player's input and draws them. The first canvas starts it.
class UiSystem final : public Owner {
 public:
  enum class Purpose { Drawing, Touching };

  UiSystem();

  void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

  /// The graphics that can be seen, or touched, from the back to the front.
  [[nodiscard]] std::vector<ShownGraphic> Collect(Purpose purpose) const;

  void Draw(DrawList& list);

 private:
  void TakeInput();
  void FitCanvases();

  std::vector<Canvas*> _canvases;
  PointerRouter _pointer;
};

}  // namespace Engine
