#include "engine/world/drawing/renderer.h"

#include "engine/graphics/overlay.h"
#include "engine/scene/scene_object.h"
#include "engine/world/camera.h"
#include "engine/world/drawing/lighting.h"
#include "engine/world/model_renderer.h"
#include "engine/world/world_graphic.h"

namespace Engine {
namespace {

// What a multisampled frame costs Mesa's software renderer on eight cores, and how much of that a frame can bear.
constexpr float kMillisecondsPerPixel = 20e-6f;
constexpr float kMillisecondsPerTriangle = 300e-6f;
constexpr float kAffordableMilliseconds = 24;
/// Smooth edges come back only well within the budget, so that they do not flicker on and off.
constexpr float kComebackShare = 0.85f;

/// Room around a model for its swinging limbs and its shadow.
constexpr float kReachMargin = 1.3f;

bool MaySee(const WorldView& view, const MeshBounds& bounds, const Mat4& toWorld) {
  const float scale = std::max({glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])});
  const float radius = glm::length(bounds.Size()) / 2 * scale * kReachMargin * view.pixelsPerUnit;
  const Vec2 middle = view.ToScreen(toWorld * Vec4(bounds.Center(), 1));
  return radius > 0 && Rect{Vec2(-radius), Vec2(view.size) + radius}.Contains(middle);
}

/// Edge pixels come out of a multisampled target multiplied by their coverage.
void DivideByAlpha(Image& image) {
  for (Pixel& pixel : image.Pixels()) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    const Vec3 color = Vec3(pixel.r, pixel.g, pixel.b) / static_cast<float>(pixel.a);
    pixel = ToPixel({color.r, color.g, color.b, static_cast<float>(pixel.a) / 255});
  }
}

}  // namespace

const Gl::Target& Renderer::DrawFrame(glm::ivec2 size, FrameKind kind) {
  _stats = {};
  SizeFrame(size);

  // The flat content is gathered first, since a portrait in it may have to be rendered.
  const Camera* camera = Camera::Main();
  _flatList.Clear();
  if (camera) WorldGraphic::DrawAll(_flatList, camera->View());
  Slot<Overlay>().drawing.RaiseGuarded(_flatList);

  if (camera) {
    DrawWorld(*camera, kind);
  } else {
    _frame->Bind();
    Gl::Clear(Color::Black());
  }
  _flat.Draw(_flatList, *_frame);
  return *_frame;
}

void Renderer::WarmUp(glm::ivec2 size) {
  SizeFrame(size);
  if (!_smoothFrame) _smoothFrame.emplace(size);
  _scenery.WarmUp();
}

void Renderer::SizeFrame(glm::ivec2 size) {
  if (_frame && _frame->Size() == size) return;
  _frame.emplace(size);
  _smoothFrame.reset();
}

Image Renderer::DrawModel(const std::shared_ptr<const Mesh>& mesh, const Tints& tints, const WorldView& view) {
  const Gl::Target picture(view.size);
  const Gl::MultisampleTarget canvas(view.size);
  canvas.Bind();
  Gl::Clear(Color::Clear());
  _models.Queue(mesh, Mat4(1), tints, {});
  _models.Draw(view, glm::normalize(view.up - view.forward + view.right * 0.6f));
  canvas.Resolve(picture, GL_COLOR_BUFFER_BIT);

  Image image = picture.Read();
  DivideByAlpha(image);
  return image;
}

void Renderer::DrawWorld(const Camera& camera, FrameKind kind) {
  const WorldView view = camera.View();
  _scenery.Prepare(view, camera.Background().WithAlpha(1), kind);
  QueueModels(view);

  _hasSmoothEdges = kind == FrameKind::Still || CanAffordSmoothEdges();
  if (_hasSmoothEdges && !_smoothFrame) _smoothFrame.emplace(view.size);
  _hasSmoothEdges ? _smoothFrame->Bind() : _frame->Bind();

  _scenery.Draw(view);
  _shadows.Draw(view);
  _models.Draw(view, kToSun);
  if (_hasSmoothEdges) _smoothFrame->Resolve(*_frame, GL_COLOR_BUFFER_BIT);
}

void Renderer::QueueModels(const WorldView& view) {
  for (const ModelRenderer* model : ModelRenderer::All()) {
    const std::shared_ptr<const Mesh>& mesh = model->GetMesh();
    const Mat4& toWorld = model->Object().LocalToWorld();
    if (!mesh || !MaySee(view, mesh->bounds, toWorld)) continue;

    _models.Queue(mesh, toWorld, model->GetTints(), {model->MotionSeconds(), model->WalkingBlend()});
    if (model->HasShadow()) _shadows.Queue(mesh, toWorld);
  }
}

/// Only the moving models are at stake: the scenery's tiles are smooth already.
bool Renderer::CanAffordSmoothEdges() const {
  const Vec2 size = _frame->Size();
  const float milliseconds = size.x * size.y * kMillisecondsPerPixel +
                             static_cast<float>(_models.QueuedTriangles()) * kMillisecondsPerTriangle;
  return !_isSoftware || milliseconds < kAffordableMilliseconds * (_hasSmoothEdges ? 1 : kComebackShare);
}

}  // namespace Engine
