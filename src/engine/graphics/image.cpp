/*
 * Implements pictures as one packed array of pixels, row after row. Copying a block in or out
 * first checks that it lies inside the image, as access to single pixels is unchecked. Resizing
 * maps each new pixel to a box in the old picture and averages what the box covers, counting
 * partly covered pixels by their share.
 */
#include "engine/graphics/image.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// Clamping comes first, so 300 gives 255 instead of wrapping round.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0f, 255.0f))); }

/// How much of the pixel at `index` lies between `from` and `to`.
float Coverage(int index, float from, float to) {
  // Pixel 1 in the range 1.5 to 3 gives 2 - 1.5 = 0.5. A pixel outside the range would give a
  // negative share, which the loops in Average rule out.
  return std::min(to, static_cast<float>(index + 1)) - std::max(from, static_cast<float>(index));
}

/// Colours are weighted by alpha, so that clear pixels do not darken an edge.
Pixel Average(const Image& image, Vec2 from, Vec2 to) {
  Vec3 color(0.0f);
  float alpha = 0;
  for (int y = static_cast<int>(from.y); y < image.Height() && static_cast<float>(y) < to.y; ++y) {
    for (int x = static_cast<int>(from.x); x < image.Width() && static_cast<float>(x) < to.x; ++x) {
      const Pixel pixel = image.At(x, y);
      const float weight = Coverage(x, from.x, to.x) * Coverage(y, from.y, to.y) * static_cast<float>(pixel.a);
      color += Vec3(pixel.r, pixel.g, pixel.b) * weight;
      alpha += weight;
    }
  }
  // Nothing visible was covered, and dividing by zero must be avoided.
  if (alpha <= 0) return {};
  color /= alpha;
  // Colour was divided by the summed alpha, but alpha is divided by the box's area. One opaque red
  // pixel beside a clear one stays full red, with alpha 127.5 rounded to 128.
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(alpha / ((to.x - from.x) * (to.y - from.y)))};
}

}  // namespace

Pixel ToPixel(Color color) {
  return {ToByte(color.r * 255), ToByte(color.g * 255), ToByte(color.b * 255), ToByte(color.a * 255)};
}

Image::Image(int width, int height, Pixel fill) : _width(width), _height(height) {
  if (width < 0 || height < 0) throw std::out_of_range(fmt::format("An image cannot be {}x{}", width, height));
  _pixels.assign(Index(0, height), fill);
}

bool Image::Contains(PixelRect area) const {
  // Subtracting, once x and y are known not to be negative, avoids the overflow that x + width
  // could cause.
  return area.x >= 0 && area.y >= 0 && area.width <= _width - area.x && area.height <= _height - area.y;
}

Image Image::Cropped(PixelRect area) const {
  Require(area);
  Image block(area.width, area.height);
  // An empty block may lie at the very edge, where At would index past the pixels.
  if (area.IsEmpty()) return block;
  for (int row = 0; row < area.height; ++row) std::copy_n(&At(area.x, area.y + row), area.width, &block.At(0, row));
  return block;
}

void Image::Paste(const Image& source, int x, int y) {
  Require({x, y, source._width, source._height});
  if (source.Area().IsEmpty()) return;
  for (int row = 0; row < source._height; ++row) std::copy_n(&source.At(0, row), source._width, &At(x, y + row));
}

Image Image::Resized(int width, int height) const {
  if (width == _width && height == _height) return *this;
  Image resized(width, height);
  const Vec2 step = Vec2(_width, _height) / Vec2(width, height);
  for (int y = 0; y < height; ++y) {
    // From 10 pixels to 4 the step is 2.5, so new pixel 1 covers 2.5 to 5: half of pixel 2 and all
    // of 3 and 4.
    for (int x = 0; x < width; ++x) resized.At(x, y) = Average(*this, Vec2(x, y) * step, Vec2(x + 1, y + 1) * step);
  }
  return resized;
}

void Image::Require(PixelRect area) const {
  if (Contains(area)) return;
  throw std::out_of_range(fmt::format("The block {}x{} at {}, {} leaves an image of {}x{}", area.width, area.height,
                                      area.x, area.y, _width, _height));
}

}  // namespace Engine
