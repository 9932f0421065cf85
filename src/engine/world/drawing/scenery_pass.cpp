/*
 * Covers the screen with cached square tiles of painted scenery, painting just those that are
 * missing. Prepare must run before Draw for the same view: it first drops what the camera or
 * changed scenery has made stale, then paints each tile in sight, and Draw copies those tiles with
 * their depths. Two sheets share the work: `_shown` is what Draw reads, while `_sharper` fills up
 * at a new zoom over several frames and then replaces it.
 */
#include "engine/world/drawing/scenery_pass.h"

#include <algorithm>
#include <climits>

namespace Engine {
namespace {

constexpr int kTileSide = SceneryPainter::kTileSide;
/// During a zoom the tiles are stretched, up to this much either way, and painted anew, one a frame, once it rests.
constexpr float kLargestStretch = 1.7f;
constexpr int kFramesToRest = 10;
/// Tiles this far around the screen are painted ahead of a drag, one a frame, and this far around it are kept.
constexpr int kTilesAhead = 1;
constexpr int kTilesKept = 2;

// A strip of four vertices needs no buffer: gl_VertexID 0, 1, 2, 3 gives uv (0,0), (1,0), (0,1),
// (1,1).
constexpr std::string_view kTileVertexShader = R"(
uniform vec4 corners;
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(mix(corners.xy, corners.zw, uv), 0.0, 1.0);
})";

constexpr std::string_view kTileFragmentShader = R"(
uniform sampler2D colors;
uniform highp sampler2D depths;
in vec2 uv;
out vec4 result;
void main() {
  result = texture(colors, uv);
  gl_FragDepth = texture(depths, uv).r;
})";

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
  return std::ranges::find(list, item) != list.end();
}

}  // namespace

SceneryPass::SceneryPass(FrameStats& stats)
    : _stats(stats), _painter(stats), _program(kTileVertexShader, kTileFragmentShader) {
  _program.Use();
  // `colors` needs no such call, since a sampler uniform starts at 0, the unit to which Draw binds
  // the colours.
  _program.Set("depths", 1);
}

void SceneryPass::Prepare(const WorldView& view, Color background, FrameKind kind) {
  FollowCamera(view, background, kind);
  FollowScenery();

  const std::vector<TileIndex> kept = _shown.TilesAround(view, kTilesKept);
  std::erase_if(_shown.tiles, [&](const auto& tile) { return !Contains(kept, tile.first); });

  // There is no limit here, because Draw looks each of these tiles up with `at`, which throws for
  // a missing one.
  const int painted = PaintMissing(_shown, _shown.TilesAround(view, 0), INT_MAX);
  const bool hasTimeToSpare = kind == FrameKind::Live && painted == 0 && _framesAtThisZoom >= kFramesToRest;
  if (!hasTimeToSpare) return;
  if (_shown.grid.pixelsPerUnit != view.pixelsPerUnit) {
    Sharpen(view);
  } else {
    PaintMissing(_shown, _shown.TilesAround(view, kTilesAhead), 1);
  }
}

void SceneryPass::Draw(const WorldView& view) const {
  Gl::SetState(Gl::Depth::TestAndWrite, Gl::Blend::Opaque, Gl::Faces::Both);
  // The tile must replace whatever depth was there. OpenGL writes no depth with the test switched
  // off, so the test stays on and lets everything pass.
  glDepthFunc(GL_ALWAYS);
  _program.Use();
  glBindVertexArray(_noVertices.Name());

  const float side = _shown.TileSideIn(view);
  const Vec2 corner = _shown.CornerIn(view);
  const auto toClip = [&](int x, int y) {
    return (corner + Vec2(x, y) * side - Vec2(view.origin)) / Vec2(view.size) * 2.0f - 1.0f;
  };
  for (const auto& [x, y] : _shown.TilesAround(view, 0)) {
    const Gl::Target& tile = _shown.tiles.at({x, y});
    Gl::BindTexture(0, tile.ColorTexture());
    Gl::BindTexture(1, tile.DepthTexture());
    _program.Set("corners", Vec4(toClip(x, y), toClip(x + 1, y + 1)));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    _stats.CountDraw(2);
  }
}

void SceneryPass::FollowCamera(const WorldView& view, Color background, FrameKind kind) {
  const bool isZooming = std::exchange(_latestPixelsPerUnit, view.pixelsPerUnit) != view.pixelsPerUnit;
  _framesAtThisZoom = isZooming ? 0 : std::min(_framesAtThisZoom + 1, kFramesToRest);

  const WorldView& grid = _shown.grid;
  // A sheet made at 20 pixels per unit can be stretched live to 30, since 30 <= 20 * 1.7 = 34, but
  // not to 35. Other kinds of frame multiply by 1 and so need the exact zoom.
  const auto [smaller, larger] = std::minmax(view.pixelsPerUnit, grid.pixelsPerUnit);
  const bool fitsZoom = larger <= smaller * (kind == FrameKind::Live ? kLargestStretch : 1);
  const bool fits = fitsZoom && view.forward == grid.forward && view.up == grid.up && background == _background;
  // A partly filled sharper sheet is of no use once the zoom moves on, so it starts again from
  // this view.
  if (isZooming || !fits) _sharper = {.grid = view};
  if (fits) return;

  _shown = {.grid = view};
  _background = background;
}

void SceneryPass::FollowScenery() {
  SceneryList current;
  for (Scenery* scenery : Scenery::All()) current.push_back(scenery->Merged());
  // Comparing pointers is enough, as Merged answers a new object after a change. `_scenery` keeps
  // the old objects alive, so a new one cannot turn up at an old address.
  if (current == _scenery) return;

  const auto dropTilesOfMissing = [this](const SceneryList& from, const SceneryList& in) {
    for (const auto& merged : from) {
      if (Contains(in, merged)) continue;
      for (Sheet* sheet : {&_shown, &_sharper}) {
        std::erase_if(sheet->tiles, [&](const auto& tile) { return merged->Affects(sheet->ViewOf(tile.first)); });
      }
    }
  };
  // The first call clears the tiles where scenery has gone, the second those where it has
  // appeared. Scenery that moved counts as both, at its old and its new place.
  dropTilesOfMissing(_scenery, current);
  dropTilesOfMissing(current, _scenery);
  _scenery = std::move(current);
}

void SceneryPass::Sharpen(const WorldView& view) {
  const std::vector<TileIndex> wanted = _sharper.TilesAround(view, 0);
  // Six missing tiles take six calls; the seventh finds none missing and swaps the sheets, so Draw
  // meets no gap.
  if (PaintMissing(_sharper, wanted, 1) == 0) _shown = std::exchange(_sharper, {.grid = view});
}

int SceneryPass::PaintMissing(Sheet& sheet, const std::vector<TileIndex>& wanted, int atMost) {
  int painted = 0;
  for (const TileIndex& index : wanted) {
    if (painted == atMost || sheet.tiles.contains(index)) continue;
    sheet.tiles.emplace(index, _painter.Paint(_scenery, sheet.ViewOf(index), _background));
    ++painted;
  }
  return painted;
}

float SceneryPass::Sheet::TileSideIn(const WorldView& view) const {
  // With a grid at 20 pixels per unit and a view at 30, a tile is 320 * 1.5 = 480 pixels wide.
  return kTileSide * (view.pixelsPerUnit / grid.pixelsPerUnit);
}

Vec2 SceneryPass::Sheet::CornerIn(const WorldView& view) const {
  return Vec2(grid.origin) * (view.pixelsPerUnit / grid.pixelsPerUnit);
}

std::vector<SceneryPass::TileIndex> SceneryPass::Sheet::TilesAround(const WorldView& view, int margin) const {
  const float side = TileSideIn(view);
  const Vec2 start = Vec2(view.origin) - CornerIn(view);
  // Rounding down matters left of the grid's start: at -100 with a side of 320 the first column is
  // -1, where a plain cast would give 0 and leave a gap.
  const glm::ivec2 first = glm::ivec2(glm::floor(start / side)) - margin;
  const glm::ivec2 end = glm::ivec2(glm::ceil((start + Vec2(view.size)) / side)) + margin;

  std::vector<TileIndex> indices;
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) indices.emplace_back(x, y);
  }
  return indices;
}

WorldView SceneryPass::Sheet::ViewOf(TileIndex index) const {
  WorldView view = grid;
  view.origin = grid.origin + glm::ivec2(index.first, index.second) * kTileSide;
  view.size = glm::ivec2(kTileSide);
  return view;
}

}  // namespace Engine
