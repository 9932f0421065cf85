#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A colour in eight bits a channel, not multiplied by its alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

[[nodiscard]] Pixel ToPixel(Color color);

/// A block of whole pixels. In an image `y` counts from the top, on the screen from the bottom.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  [[nodiscard]] bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, top row first.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Pixel fill = {});

  [[nodiscard]] int Width() const { return _width; }
  [[nodiscard]] int Height() const { return _height; }
  [[nodiscard]] PixelRect Area() const { return {0, 0, _width, _height}; }
  [[nodiscard]] bool Contains(PixelRect area) const;
  [[nodiscard]] std::span<Pixel> Pixels() { return _pixels; }
  [[nodiscard]] std::span<const Pixel> Pixels() const { return _pixels; }
  [[nodiscard]] Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
  [[nodiscard]] const Pixel& At(int x, int y) const { return _pixels[Index(x, y)]; }

  /// Both throw `std::out_of_range` for a block that leaves the image.
  [[nodiscard]] Image Cropped(PixelRect area) const;
  void Paste(const Image& source, int x, int y);

  /// Each new pixel is the average of those it covers, so this suits shrinking.
  [[nodiscard]] Image Resized(int width, int height) const;

  bool operator==(const Image&) const = default;

 private:
  [[nodiscard]] std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
  }
  void Require(PixelRect area) const;

  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
};

// Each of these throws `std::runtime_error` with the reason when it fails.

[[nodiscard]] Image DecodePng(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::vector<std::uint8_t> EncodePng(const Image& image);
void WritePng(const Image& image, const std::filesystem::path& file);
/// Draws an SVG document as large as fits the size, keeping its shape. Without a size it has the document's own.
[[nodiscard]] Image RasteriseSvg(std::string_view document, int width = 0, int height = 0);
/// The document's own size, as its root element states it in pixels, which spares drawing it to find out. None when the
/// root states no such size.
[[nodiscard]] std::optional<glm::ivec2> StatedSvgSize(std::string_view document);

}  // namespace Engine
