#include "engine/world/drawing/scenery_pass.h"

#include <algorithm>
#include <climits>

namespace Engine {
namespace {

constexpr int kTileSide = SceneryPainter::kTileSide;
/// During a zoom the tiles are stretched, up to this much either way, and painted anew once it has rested.
constexpr float kLargestStretch = 1.7f;
constexpr int kFramesToRest = 10;
/// Tiles this far around the screen are painted ahead of a drag, one a frame, and this far around it are kept.
constexpr int kTilesAhead = 1;
constexpr int kTilesKept = 2;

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
  _program.Set("depths", 1);
}

void SceneryPass::Prepare(const WorldView& view, Color background, FrameKind kind) {
  FollowCamera(view, background, kind);
  FollowScenery();

  const std::vector<TileIndex> kept = TilesAround(view, kTilesKept);
  std::erase_if(_tiles, [&](const auto& tile) { return !Contains(kept, tile.first); });

  const int painted = PaintMissing(TilesAround(view, 0), INT_MAX);
  const bool hasTimeToSpare = kind == FrameKind::Live && painted == 0 && _framesAtThisZoom >= kFramesToRest;
  if (hasTimeToSpare) PaintMissing(TilesAround(view, kTilesAhead), 1);
}

void SceneryPass::Draw(const WorldView& view) const {
  Gl::SetState(Gl::Depth::TestAndWrite, Gl::Blend::Opaque, Gl::Faces::Both);
  glDepthFunc(GL_ALWAYS);
  _program.Use();
  glBindVertexArray(_noVertices.Name());

  const float side = kTileSide * (view.pixelsPerUnit / _grid.pixelsPerUnit);
  const auto toClip = [&](int x, int y) {
    return (Vec2(x, y) * side - Vec2(view.origin)) / Vec2(view.size) * 2.0f - 1.0f;
  };
  for (const auto& [x, y] : TilesAround(view, 0)) {
    const Gl::Target& tile = _tiles.at({x, y});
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

  const bool mayStretch = kind == FrameKind::Live && _framesAtThisZoom < kFramesToRest;
  const auto [smaller, larger] = std::minmax(view.pixelsPerUnit, _grid.pixelsPerUnit);
  const bool fitsZoom = larger <= smaller * (mayStretch ? kLargestStretch : 1);
  if (fitsZoom && view.forward == _grid.forward && view.up == _grid.up && background == _background) return;

  _tiles.clear();
  _grid = view;
  _background = background;
}

void SceneryPass::FollowScenery() {
  SceneryList current;
  for (Scenery* scenery : Scenery::All()) current.push_back(scenery->Merged());
  if (current == _scenery) return;

  const auto dropTilesOfMissing = [this](const SceneryList& from, const SceneryList& in) {
    for (const auto& merged : from) {
      if (Contains(in, merged)) continue;
      std::erase_if(_tiles, [&](const auto& tile) { return merged->Affects(ViewOf(tile.first)); });
    }
  };
  dropTilesOfMissing(_scenery, current);
  dropTilesOfMissing(current, _scenery);
  _scenery = std::move(current);
}

int SceneryPass::PaintMissing(const std::vector<TileIndex>& wanted, int atMost) {
  int painted = 0;
  for (const TileIndex& index : wanted) {
    if (painted == atMost || _tiles.contains(index)) continue;
    _tiles.emplace(index, _painter.Paint(_scenery, ViewOf(index), _background));
    ++painted;
  }
  return painted;
}

std::vector<SceneryPass::TileIndex> SceneryPass::TilesAround(const WorldView& view, int margin) const {
  const float side = kTileSide * (view.pixelsPerUnit / _grid.pixelsPerUnit);
  const glm::ivec2 first = glm::ivec2(glm::floor(Vec2(view.origin) / side)) - margin;
  const glm::ivec2 end = glm::ivec2(glm::ceil(Vec2(view.origin + view.size) / side)) + margin;

  std::vector<TileIndex> indices;
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) indices.emplace_back(x, y);
  }
  return indices;
}

WorldView SceneryPass::ViewOf(TileIndex index) const {
  WorldView view = _grid;
  view.origin = glm::ivec2(index.first, index.second) * kTileSide;
  view.size = glm::ivec2(kTileSide);
  return view;
}

}  // namespace Engine
