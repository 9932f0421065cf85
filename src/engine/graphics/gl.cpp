/*
 * Wraps the OpenGL ES 3 calls that the drawing passes share: textures, vertex layouts, fixed
 * state, shader programs and the framebuffers to draw into. The targets follow one pattern: create
 * storage, bind their own framebuffer, attach to whatever is bound and then check that it is
 * complete. Bindings are state of the context and are mostly left as the last call set them, so
 * the order of calls matters. A target or program that the device refuses throws from its
 * constructor.
 */
#include "engine/graphics/gl.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

namespace Engine::Gl {
namespace {

// Target and MultisampleTarget share both formats because a multisampled blit, as in Resolve,
// needs the same format on both sides.
constexpr GLenum kColorFormat = GL_RGBA8;
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT24;
constexpr GLsizei kSamples = 4;  // the least that every OpenGL ES 3 device offers

/// The interface takes offsets into a buffer as pointers.
const void* AsPointer(std::size_t offset) { return std::bit_cast<const void*>(offset); }

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

// Compilation is not checked here: a shader that fails to compile makes the link fail, and the
// Program constructor reports that.
void AttachShader(GLuint program, GLenum kind, std::string_view source) {
  // The version must be the very first line, and fragment shaders have no default precision for
  // floats.
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n{}", source);
  const char* const characters = text.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it lasts as long as the program
}

// Joins the program's log and those of its shaders, each cut to the 511 characters that fit. The
// shaders are found through the program, so this has to run before the program is deleted.
std::string BuildLog(GLuint program) {
  std::array<GLuint, 2> shaders{};
  std::array<char, 512> line{};
  glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
  glGetProgramInfoLog(program, line.size(), nullptr, line.data());
  std::string log = line.data();
  for (const GLuint shader : shaders) {
    glGetShaderInfoLog(shader, line.size(), nullptr, line.data());
    log += line.data();
  }
  return log;
}

void BindFramebuffer(const Framebuffer& framebuffer, glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  // The viewport is not part of a framebuffer, so it would otherwise keep the size of the last
  // target.
  glViewport(0, 0, size.x, size.y);
}

void Attach(GLenum attachment, const TextureObject& texture) {
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
}

void AttachMultisampled(GLenum attachment, const Renderbuffer& buffer, GLenum format, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void RequireComplete(glm::ivec2 size) {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
  throw std::runtime_error(fmt::format("The graphics device cannot draw a picture of {}x{}", size.x, size.y));
}

// Both rectangles are the same, as a multisampled source requires, and depth can only be copied
// with GL_NEAREST. Afterwards `to` is the one bound for drawing, so a caller that goes on drawing
// elsewhere has to bind its target again.
void Copy(GLuint from, GLuint to, glm::ivec2 size, GLbitfield buffers) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffers, GL_NEAREST);
}

}  // namespace

TextureObject MakeTexture(GLenum format, glm::ivec2 size, GLint filter) {
  TextureObject texture;
  BindTexture(0, texture);
  // There is a single level, so the filter must be one that uses no mipmaps.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, name, filter);
  for (const GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, name, GL_CLAMP_TO_EDGE);
  }
  return texture;
}

void BindTexture(int unit, const TextureObject& texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture.Name());
}

// Attributes take consecutive locations: with `firstLocation` 3, two of them land at 3 and 4. The
// array is left bound.
void Describe(const VertexArray& array, const Buffer& buffer, std::size_t stride,
              std::initializer_list<Attribute> attributes, GLuint firstLocation, Step step) {
  glBindVertexArray(array.Name());
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
  GLuint location = firstLocation;
  for (const auto& [type, components, offset] : attributes) {
    if (type == GL_UNSIGNED_INT || type == GL_UNSIGNED_SHORT) {
      glVertexAttribIPointer(location, components, type, static_cast<GLsizei>(stride), AsPointer(offset));
    } else {
      // GL_TRUE scales whole numbers to fractions, so a byte of 255 arrives as 1.0. It has no
      // effect on floats.
      glVertexAttribPointer(location, components, type, GL_TRUE, static_cast<GLsizei>(stride), AsPointer(offset));
    }
    glVertexAttribDivisor(location, step == Step::PerInstance ? 1 : 0);
    glEnableVertexAttribArray(location++);
  }
}

void DrawIndexed(int firstIndex, int indexCount) {
  // The offset is in bytes: index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, AsPointer(firstIndex * sizeof(GLuint)));
}

void SetState(Depth depth, Blend blend, Faces faces) {
  Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(depth == Depth::TestAndWrite ? GL_TRUE : GL_FALSE);
  Switch(GL_BLEND, blend == Blend::Premultiplied);
  // The source colour already holds its alpha, so it is added whole and only what lies beneath is
  // scaled.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_CULL_FACE, faces == Faces::Front);
  glFrontFace(GL_CW);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : _name(glCreateProgram()) {
  AttachShader(_name, GL_VERTEX_SHADER, vertexSource);
  AttachShader(_name, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_name);

  GLint linked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  const std::string log = BuildLog(_name);
  // A constructor that throws never reaches the destructor, so the program is deleted by hand,
  // after its log is read.
  glDeleteProgram(_name);
  throw std::runtime_error(fmt::format("The graphics device refused a shader: {}", log));
}

Program::~Program() { glDeleteProgram(_name); }

// A name the linked program does not use gives location -1, which OpenGL ignores, so a misspelt
// uniform goes unnoticed. This holds for the other overloads too.
void Program::Set(const char* uniform, int value) const { glUniform1i(glGetUniformLocation(_name, uniform), value); }

void Program::Set(const char* uniform, float value) const { glUniform1f(glGetUniformLocation(_name, uniform), value); }

void Program::Set(const char* uniform, Vec2 value) const {
  glUniform2f(glGetUniformLocation(_name, uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) const {
  glUniform3f(glGetUniformLocation(_name, uniform), value.x, value.y, value.z);
}

// `values` must not be empty, since the first element is taken for its address.
void Program::Set(const char* uniform, std::span<const Vec4> values) const {
  glUniform4fv(glGetUniformLocation(_name, uniform), static_cast<GLsizei>(values.size()), glm::value_ptr(values[0]));
}

void Program::Set(const char* uniform, const Mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

// The depth texture needs GL_NEAREST because one without a comparison mode cannot be sampled with
// a linear filter. If the check throws, the members are already built and release their objects.
Target::Target(glm::ivec2 size)
    : _size(size),
      _color(MakeTexture(kColorFormat, size, GL_LINEAR)),
      _depth(MakeTexture(kDepthFormat, size, GL_NEAREST)) {
  Bind();
  Attach(GL_COLOR_ATTACHMENT0, _color);
  Attach(GL_DEPTH_ATTACHMENT, _depth);
  RequireComplete(size);
}

void Target::Bind() const { BindFramebuffer(_framebuffer, _size); }

Image Target::Read() const {
  Image image(_size.x, _size.y);
  Bind();
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
  // OpenGL returns the bottom row first while an Image starts at the top. With 5 rows this swaps 0
  // with 4 and 1 with 3, and leaves 2.
  for (int top = 0, bottom = _size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&image.At(0, top), &image.At(0, top) + _size.x, &image.At(0, bottom));
  }
  return image;
}

void Target::CopyToWindow() const { Copy(Name(), 0, _size, GL_COLOR_BUFFER_BIT); }

MultisampleTarget::MultisampleTarget(glm::ivec2 size) : _size(size) {
  Bind();
  AttachMultisampled(GL_COLOR_ATTACHMENT0, _color, kColorFormat, size);
  AttachMultisampled(GL_DEPTH_ATTACHMENT, _depth, kDepthFormat, size);
  RequireComplete(size);
}

void MultisampleTarget::Bind() const { BindFramebuffer(_framebuffer, _size); }

void MultisampleTarget::Resolve(const Target& target, GLbitfield buffers) const {
  Copy(_framebuffer.Name(), target.Name(), _size, buffers);
}

ShadowMap::ShadowMap(int side) : _side(side), _depth(MakeTexture(kDepthFormat, glm::ivec2(side), GL_LINEAR)) {
  // This acts on the texture that MakeTexture left bound. The comparison mode is also what permits
  // the linear filter on depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  Bind();
  Attach(GL_DEPTH_ATTACHMENT, _depth);
  RequireComplete(glm::ivec2(side));
}

void ShadowMap::Bind() const { BindFramebuffer(_framebuffer, glm::ivec2(_side)); }

void Clear(Color color) {
  // Clearing obeys the depth mask, so after a pass that wrote no depth the old depth would stay.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool IsSoftware() {
  const std::string_view renderer = std::bit_cast<const char*>(glGetString(GL_RENDERER));
  return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace Engine::Gl
