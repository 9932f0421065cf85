#pragma once

namespace Engine {

/// What a frame is drawn for.
enum class FrameKind {
  Live,   ///< One of many: it may trade a little quality for pace, and work ahead for the next.
  Still,  ///< A screenshot, at full quality.
};

}  // namespace Engine
