#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/sprite.h"
#include "framework/components/transform_utils.h"

/// Helpers over textures and sprites. Whatever takes a pointer answers null for null.
namespace Tarnic::Tools::Extensions::ImageExtensions {

using TexturePtr = std::shared_ptr<const Texture>;
inline constexpr Vec2 PIVOT{0.5f, 0.5f};

/// Gives the texture the largest size of its shape that fits, or the smallest that covers. Its pixels are cleared.
Texture& Rescale(Texture& texture, int width, int height, RESCALE_MODE fit = RESCALE_MODE::FIT);
/// A sprite of at most that size, over the bottom left of a texture rescaled as above.
[[nodiscard]] SpritePtr Rescale(const Sprite& sprite, int width, int height, RESCALE_MODE fit = RESCALE_MODE::FIT);

/// As PNG.
[[nodiscard]] std::vector<uint8_t> GetBytes(const Texture& texture);
/// From PNG; null for no bytes.
[[nodiscard]] TexturePtr LoadTexture(std::span<const uint8_t> bytes);

/// Exactly the sprite's pixels: its own texture when it covers all of that, else a copy.
[[nodiscard]] TexturePtr GetSpecificTexture(const SpritePtr& sprite);

// Each of these answers a new texture. Textures keep their pixels in memory, so nothing is read back from the device.
[[nodiscard]] TexturePtr DecompressTexture2D(const TexturePtr& texture, PixelRect area);
[[nodiscard]] TexturePtr DecompressTexture2D(const TexturePtr& texture);
[[nodiscard]] TexturePtr DecompressTexture2D(const SpritePtr& sprite);
[[nodiscard]] TexturePtr DecompressFullTexture2D(const SpritePtr& sprite);
[[nodiscard]] inline TexturePtr GetTexture2D(const TexturePtr& rendered) { return DecompressTexture2D(rendered); }

/// A copy with its red, green and blue multiplied by the colour's.
[[nodiscard]] TexturePtr Colorize(const Texture& texture, Color color);

}  // namespace Tarnic::Tools::Extensions::ImageExtensions
