#include "framework/extensions/image_extensions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/data/numbers.h"

namespace Tarnic::Tools::Extensions::ImageExtensions {
namespace {

Image RescaledBlank(const Texture& texture, int width, int height, RESCALE_MODE fit) {
  const Vec2 size(texture.Width(), texture.Height());
  const Vec2 scaled = size * TransformUtils::RescaleRatio(size, Vec2(width, height), fit);
  return {std::max(1, SaturatingCast<int>(scaled.x)), std::max(1, SaturatingCast<int>(scaled.y))};
}

uint8_t Scaled(uint8_t channel, float factor) {
  return SaturatingCast<uint8_t>(std::round(static_cast<float>(channel) * factor));
}

}  // namespace

Texture& Rescale(Texture& texture, int width, int height, RESCALE_MODE fit) {
  texture.Replace(RescaledBlank(texture, width, height, fit));
  return texture;
}

SpritePtr Rescale(const Sprite& sprite, int width, int height, RESCALE_MODE fit) {
  // A new texture, since the sprite's own may be an atlas that others are drawn from.
  const auto texture = std::make_shared<Texture>(RescaledBlank(*sprite.Region().texture, width, height, fit));
  PixelRect area{.width = std::min(width, texture->Width()), .height = std::min(height, texture->Height())};
  area.y = texture->Height() - area.height;
  return std::make_shared<Sprite>(TextureRegion{texture, area}, SpriteBorder(), PIVOT);
}

std::vector<uint8_t> GetBytes(const Texture& texture) {
  try {
    return EncodePng(texture.Contents());
  } catch (const std::exception& error) {
    Log::Exception(error);
    throw std::runtime_error("Problem with image. Go to the Console to get details.");
  }
}

TexturePtr LoadTexture(std::span<const uint8_t> bytes) {
  return bytes.empty() ? nullptr : std::make_shared<Texture>(DecodePng(bytes));
}

TexturePtr GetSpecificTexture(const SpritePtr& sprite) {
  if (!sprite) return nullptr;
  const TextureRegion& region = sprite->Region();
  return region.area == region.texture->Contents().Area() ? region.texture : DecompressTexture2D(sprite);
}

TexturePtr DecompressTexture2D(const TexturePtr& texture, PixelRect area) {
  return texture ? std::make_shared<Texture>(texture->Contents().Cropped(area)) : nullptr;
}

TexturePtr DecompressTexture2D(const TexturePtr& texture) {
  return texture ? std::make_shared<Texture>(texture->Contents()) : nullptr;
}

TexturePtr DecompressTexture2D(const SpritePtr& sprite) {
  return sprite ? DecompressTexture2D(sprite->Region().texture, sprite->Region().area) : nullptr;
}

TexturePtr DecompressFullTexture2D(const SpritePtr& sprite) {
  return sprite ? DecompressTexture2D(sprite->Region().texture) : nullptr;
}

TexturePtr Colorize(const Texture& texture, Color color) {
  Image image = texture.Contents();
  for (Pixel& pixel : image.Pixels()) {
    pixel = {Scaled(pixel.r, color.r), Scaled(pixel.g, color.g), Scaled(pixel.b, color.b), pixel.a};
  }
  return std::make_shared<Texture>(std::move(image));
}

}  // namespace Tarnic::Tools::Extensions::ImageExtensions
