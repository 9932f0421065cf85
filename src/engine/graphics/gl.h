#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/graphics/image.h"

/// Owning wrappers of OpenGL ES objects, for the drawing passes only. All of them need a current context.
namespace Engine::Gl {

template <void (*Create)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
 public:
  Object() { Create(1, &_name); }
  ~Object() { Delete(1, &_name); }
  Object(Object&& other) noexcept : _name(std::exchange(other._name, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(_name, other._name);
    return *this;
  }

  [[nodiscard]] GLuint Name() const { return _name; }

 private:
  GLuint _name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// A texture with storage but no contents yet, left bound.
[[nodiscard]] TextureObject MakeTexture(GLenum format, glm::ivec2 size, GLint filter);
void BindTexture(int unit, const TextureObject& texture);

/// Binds the buffer and replaces its contents.
template <class Items>
void Upload(GLenum target, const Buffer& buffer, const Items& items, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(target, buffer.Name());
  glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

/// One field of a vertex. Bytes reach the shader as fractions, `GL_UNSIGNED_INT` and `GL_UNSIGNED_SHORT` as integers.
struct Attribute {
  GLenum type;
  GLint components;
  std::size_t offset;
};

enum class Step { PerVertex, PerInstance };

/// Makes `buffer` the source of the shader inputs from `firstLocation` on.
void Describe(const VertexArray& array, const Buffer& buffer, std::size_t stride,
              std::initializer_list<Attribute> attributes, GLuint firstLocation = 0, Step step = Step::PerVertex);

/// Draws from the bound vertex array's 32-bit indices.
void DrawIndexed(int firstIndex, int indexCount);

enum class Depth { Ignore, Test, TestAndWrite };
enum class Blend { Opaque, Premultiplied };
enum class Faces { Both, Front };

/// Every pass states all of these, so that none depends on the one before.
void SetState(Depth depth, Blend blend, Faces faces);

/// A vertex and a fragment shader linked together.
class Program {
 public:
  /// The sources go without their version line. Throws with the driver's message when they do not build.
  Program(std::string_view vertexSource, std::string_view fragmentSource);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(_name); }

  // These act on the program in use.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const { Set(uniform, std::span(&value, 1)); }
  void Set(const char* uniform, std::span<const Vec4> values) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  GLuint _name;
};

/// Colour and depth textures to draw into.
class Target {
 public:
  explicit Target(glm::ivec2 size);

  [[nodiscard]] glm::ivec2 Size() const { return _size; }
  [[nodiscard]] GLuint Name() const { return _framebuffer.Name(); }
  [[nodiscard]] const TextureObject& ColorTexture() const { return _color; }
  [[nodiscard]] const TextureObject& DepthTexture() const { return _depth; }

  void Bind() const;
  [[nodiscard]] Image Read() const;
  /// Copies the colours into the window's back buffer.
  void CopyToWindow() const;

 private:
  glm::ivec2 _size;
  TextureObject _color;
  TextureObject _depth;
  Framebuffer _framebuffer;
};

/// A target with four samples a pixel, which smooths edges.
class MultisampleTarget {
 public:
  explicit MultisampleTarget(glm::ivec2 size);

  [[nodiscard]] glm::ivec2 Size() const { return _size; }

  void Bind() const;
  /// `buffers` is a mask such as `GL_COLOR_BUFFER_BIT`. The target has the same size.
  void Resolve(const Target& target, GLbitfield buffers) const;

 private:
  glm::ivec2 _size;
  Renderbuffer _color;
  Renderbuffer _depth;
  Framebuffer _framebuffer;
};

/// A depth texture to draw into and then to sample with filtered comparisons.
class ShadowMap {
 public:
  explicit ShadowMap(int side);

  [[nodiscard]] const TextureObject& DepthTexture() const { return _depth; }
  void Bind() const;

 private:
  int _side;
  TextureObject _depth;
  Framebuffer _framebuffer;
};

/// Fills the bound target with a colour and the farthest depth.
void Clear(Color color);

/// Whether the processor does the drawing.
[[nodiscard]] bool IsSoftware();

}  // namespace Engine::Gl
