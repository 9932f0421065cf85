#pragma once

namespace Engine {

/// What it took to draw one frame.
struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;

  void CountDraw(int drawnTriangles) {
    ++drawCalls;
    triangles += drawnTriangles;
  }
};

}  // namespace Engine
