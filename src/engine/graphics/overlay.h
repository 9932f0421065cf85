#pragma once

#include "engine/core/signal.h"
#include "engine/graphics/draw_list.h"

namespace Engine {

/// Where flat content joins a frame. Reach it through `Slot<Overlay>()`.
struct Overlay {
  /// Raised for each frame that is really drawn. What handlers add to the list appears over the world.
  Signal<DrawList&> drawing;
};

}  // namespace Engine
