/*
 * Converts between Image and the PNG and SVG formats with SDL and SDL_image. Decoding wraps the
 * bytes in a stream, lets the library load a surface and has ToImage copy that into an Image;
 * encoding goes the other way through a buffer in memory. Surfaces and streams are held by owning
 * pointers, so they are released when an error is thrown too.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>

#include "engine/graphics/image.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// The stream reads the caller's memory without copying it, so the data must outlive it. SDL
// refuses a null pointer or a size of zero, which is the failure reported here.
Stream Reader(const void* data, std::size_t size) {
  Stream stream(SDL_RWFromConstMem(data, static_cast<int>(size)), SDL_RWclose);
  if (!stream) throw std::runtime_error("The image is empty");
  return stream;
}

// Takes ownership of `loaded`, where null means that the library failed to load it.
Image ToImage(SDL_Surface* loaded, std::string_view failure) {
  const Surface original(loaded, SDL_FreeSurface);
  if (!original) Fail(failure);
  // This format has the bytes in the order r, g, b, a on any processor, which matches Pixel, so
  // rows can be copied as they are.
  const Surface surface(SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!surface || surface->w <= 0) Fail(failure);

  Image image(surface->w, surface->h);
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
  // A surface's rows may be padded, so the source advances by its pitch and not by the width.
  for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
    std::memcpy(&image.At(0, y), row, sizeof(Pixel) * static_cast<std::size_t>(surface->w));
  }
  return image;
}

}  // namespace

Image DecodePng(std::span<const std::uint8_t> bytes) {
  // The temporary stream lives until the end of the whole expression, so it is still open while
  // the picture loads.
  return ToImage(IMG_LoadPNG_RW(Reader(bytes.data(), bytes.size()).get()), "Not a PNG image");
}

Image RasteriseSvg(std::string_view document, int width, int height) {
  const Stream stream = Reader(document.data(), document.size());
  if (IMG_isSVG(stream.get()) == 0) throw std::runtime_error("Not an SVG image");
  return ToImage(IMG_LoadSizedSVG_RW(stream.get(), width, height), "Cannot draw the SVG image");
}

std::optional<glm::ivec2> StatedSvgSize(std::string_view document) {
  const std::size_t start = document.find("<svg");
  // Searching from npos finds nothing, so the one check below covers both searches.
  const std::size_t end = document.find('>', start);
  if (start == std::string_view::npos || end == std::string_view::npos) return std::nullopt;
  const std::string root(document.substr(start, end - start));

  const auto pixels = [&](const std::regex& attribute) -> std::optional<int> {
    std::smatch match;
    if (!std::regex_search(root, match, attribute)) return std::nullopt;
    const std::string digits = match[1];
    float value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) return std::nullopt;
    // Rounds up, so that 24.5 gives 25 and the whole picture fits. Zero counts as no size.
    return value > 0 ? std::optional(static_cast<int>(std::ceil(value))) : std::nullopt;
  };
  // The leading space keeps `stroke-width` from matching. Sizes such as 100% or 10em do not match
  // either, so they count as not stated.
  static const std::regex kWidth(R"(\swidth\s*=\s*["']([0-9]+(\.[0-9]+)?)(px)?["'])");
  static const std::regex kHeight(R"(\sheight\s*=\s*["']([0-9]+(\.[0-9]+)?)(px)?["'])");
  const std::optional<int> width = pixels(kWidth);
  const std::optional<int> height = pixels(kHeight);
  if (!width || !height) return std::nullopt;
  return glm::ivec2(*width, *height);
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  if (image.Area().IsEmpty()) throw std::runtime_error("An empty image cannot be encoded");
  Image pixels = image;  // a surface wants memory that it may write to
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.Pixels().data(), image.Width(), image.Height(), 32,
                                                           image.Width() * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);

  constexpr std::size_t kHeaderRoom = 4096;  // with twice the pixels, more than the least compressible image needs
  // The stream cannot grow this buffer, so it must be large enough from the start: a 10x10 image
  // gets 2 * 400 + 4096 = 4896 bytes.
  std::vector<std::uint8_t> bytes(2 * image.Pixels().size_bytes() + kHeaderRoom);
  const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  // The 0 leaves the stream open, as its position is still needed and its owner closes it.
  if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) Fail("Cannot encode the image");
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
  return bytes;
}

void WritePng(const Image& image, const std::filesystem::path& file) {
  // Encoding comes before the file is opened, so a failure there does not empty an existing file.
  const std::vector<std::uint8_t> bytes = EncodePng(image);
  std::ofstream stream(file, std::ios::binary);
  // Flushing here makes a failed write show in the check below, which also catches a file that did
  // not open.
  stream << std::string(bytes.begin(), bytes.end()) << std::flush;
  if (!stream) throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
}

}  // namespace Engine
