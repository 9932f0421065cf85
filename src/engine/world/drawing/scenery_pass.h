#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/world/drawing/frame_kind.h"
#include "engine/world/drawing/scenery_painter.h"

namespace Engine {

/// Draws all scenery from a cache of painted tiles. Moving an orthographic camera only slides the picture, so a tile,
/// with its depths, holds until the scenery in it changes or the camera turns or zooms. A frame then costs the same
/// however rich the scenery is, which is what lets a software renderer keep up.
class SceneryPass {
 public:
  explicit SceneryPass(FrameStats& stats);

  /// Paints the tiles that the view lacks. This changes the bound target.
  void Prepare(const WorldView& view, Color background, FrameKind kind);
  /// Fills the bound target, colours and depths, for the view that was prepared.
  void Draw(const WorldView& view) const;
  void WarmUp() { _painter.WarmUp(); }

 private:
  using TileIndex = std::pair<int, int>;

  /// The tiles of one zoom. Their grid starts at the corner of the view that it was made for, so that a view which has
  /// not moved since needs the fewest tiles: six for a portrait screen, where a grid fixed in the world can need
  /// twelve.
  struct Sheet {
    [[nodiscard]] float TileSideIn(const WorldView& view) const;
    /// Where the grid starts, in the pixels of `view`.
    [[nodiscard]] Vec2 CornerIn(const WorldView& view) const;
    [[nodiscard]] std::vector<TileIndex> TilesAround(const WorldView& view, int margin) const;
    [[nodiscard]] WorldView ViewOf(TileIndex index) const;

    WorldView grid;
    std::map<TileIndex, Gl::Target> tiles;
  };

  void FollowCamera(const WorldView& view, Color background, FrameKind kind);
  void FollowScenery();
  /// Paints one more tile at the view's own zoom, and shows those tiles once they fill the view.
  void Sharpen(const WorldView& view);
  /// Answers how many it painted.
  int PaintMissing(Sheet& sheet, const std::vector<TileIndex>& wanted, int atMost);

  FrameStats& _stats;
  SceneryPainter _painter;
  Gl::Program _program;
  Gl::VertexArray _noVertices;

  Sheet _shown;
  /// Takes over from a stretched sheet. Painted all in one frame, it would end each zoom with a stall.
  Sheet _sharper;
  // What the tiles were painted from.
  SceneryList _scenery;
  Color _background;

  float _latestPixelsPerUnit = 0;
  int _framesAtThisZoom = 0;
};

}  // namespace Engine
