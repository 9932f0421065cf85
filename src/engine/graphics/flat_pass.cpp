/*
 * Draws a whole draw list in one go: its vertices and indices are uploaded once, then each batch
 * becomes one draw call cut to its clip. The device's copy of a texture is made when a batch first
 * needs it, and later draws send only the changed block. Pixels are multiplied by their alpha on
 * upload and the fragment shader does the same to the vertex colour, which is what the
 * premultiplied blending in Draw expects.
 */
#include "engine/graphics/flat_pass.h"

namespace Engine {
namespace {

// Pixels become the device's range of -1 to 1: on a screen 800 wide, x = 200 gives 200 / 800 * 2 -
// 1 = -0.5. The locations must follow the order of the attributes in the constructor.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
  vUv = uv;
  vColor = color;
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
void main() { result = texture(picture, vUv) * vec4(vColor.rgb * vColor.a, vColor.a); })";

/// A picture goes up a strip at a time, which spares a second copy of a whole atlas page.
constexpr int kStripRows = 16;

/// Colours go up multiplied by their alpha, so that filtering does not draw dark fringes.
void UploadBlock(const Image& image, PixelRect area) {
  Image block = image.Cropped(area);
  for (Pixel& pixel : block.Pixels()) {
    // At alpha 128 a channel of 200 becomes 25600 / 255 = 100, rounded down. At alpha 255 it stays
    // as it is.
    const auto scaled = [alpha = pixel.a](int channel) { return static_cast<std::uint8_t>(channel * alpha / 255); };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  block.Pixels().data());
}

/// Clearing on the device costs far less than uploading as many transparent pixels. It keeps the bound target.
void ClearToTransparent(const Gl::TextureObject& texture) {
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  const GLboolean isScissored = glIsEnabled(GL_SCISSOR_TEST);
  const Gl::Framebuffer framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
  // The scissor test cuts clears too, and Draw has it on by the time it gets here, so without this
  // only a batch's clip would be cleared.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  if (isScissored) glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

}  // namespace

FlatPass::FlatPass(FrameStats& stats) : _stats(stats), _program(kVertexShader, kFragmentShader) {
  Gl::Describe(_array, _vertices, sizeof(DrawVertex),
               {{GL_FLOAT, 2, offsetof(DrawVertex, position)},
                {GL_FLOAT, 2, offsetof(DrawVertex, uv)},
                {GL_UNSIGNED_BYTE, 4, offsetof(DrawVertex, color)}});
}

void FlatPass::Draw(const DrawList& list, const Gl::Target& target) {
  std::erase_if(_textures, [](const auto& entry) { return entry.first.expired(); });

  target.Bind();
  Gl::SetState(Gl::Depth::Ignore, Gl::Blend::Premultiplied, Gl::Faces::Both);
  _program.Use();
  _program.Set("screen", Vec2(target.Size()));
  glBindVertexArray(_array.Name());
  Gl::Upload(GL_ARRAY_BUFFER, _vertices, list.Vertices());
  // The index buffer binding belongs to the bound vertex array, so the array has to be bound
  // before this upload.
  Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, list.Indices());

  glEnable(GL_SCISSOR_TEST);
  for (const DrawList::Batch& batch : list.Batches()) {
    const PixelRect clip = batch.clip.value_or(PixelRect{0, 0, target.Size().x, target.Size().y});
    glScissor(clip.x, clip.y, clip.width, clip.height);
    BindUpToDate(batch.texture);
    Gl::DrawIndexed(batch.firstIndex, batch.indexCount);
    _stats.CountDraw(batch.indexCount / 3);
  }
  glDisable(GL_SCISSOR_TEST);
}

void FlatPass::BindUpToDate(const std::shared_ptr<const Texture>& texture) {
  const Image& image = texture->Contents();
  PixelRect changes = texture->TakeChanges();

  auto found = _textures.find(texture);
  // Storage from MakeTexture cannot change its size, so a picture of another size gets a new
  // texture, which takes the old one's place in the map.
  if (found == _textures.end() || found->second.area != image.Area()) {
    Uploaded fresh{Gl::MakeTexture(GL_RGBA8, {image.Width(), image.Height()}, GL_LINEAR), image.Area()};
    if (texture->StartedTransparent()) {
      ClearToTransparent(fresh.object);
    } else {
      changes = image.Area();
    }
    found = _textures.insert_or_assign(texture, std::move(fresh)).first;
  }
  Gl::BindTexture(0, found->second.object);
  if (changes.IsEmpty()) return;
  // A change of 40 rows goes up in strips of 16, 16 and 8.
  for (int row = 0; row < changes.height; row += kStripRows) {
    UploadBlock(image, {changes.x, changes.y + row, changes.width, std::min(kStripRows, changes.height - row)});
  }
}

}  // namespace Engine
