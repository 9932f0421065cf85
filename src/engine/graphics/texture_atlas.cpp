/*
 * Packs images onto shelves, which are rows of one height stacked down a page. An image goes to
 * the end of the first shelf of its height with room, else onto a new shelf, and a new page starts
 * when the current one has no height left.
 */
#include "engine/graphics/texture_atlas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLargestPageSide = kPageSide / 4;
constexpr int kMargin = 1;
/// Shelves come in heights that are multiples of this, so that images of about one height share them.
constexpr int kShelfStep = 8;

}  // namespace

TextureRegion TextureAtlas::Add(const Image& image) {
  if (std::max(image.Width(), image.Height()) > kLargestPageSide)
    return {std::make_shared<Texture>(image), image.Area()};

  const int width = image.Width() + 2 * kMargin;
  Shelf& shelf = ShelfFor(width, image.Height() + 2 * kMargin);
  const PixelRect area{shelf.usedWidth + kMargin, shelf.y + kMargin, image.Width(), image.Height()};
  shelf.usedWidth += width;
  _page->Update(image, area.x, area.y);
  return {_page, area};
}

const TextureRegion& TextureAtlas::White() {
  // White is added again after a page change, so that it shares a texture with newly added images.
  if (!_white.texture || _white.texture != _page) {
    _white = Add(Image(4, 4, {255, 255, 255, 255}));
    // Only the inner 2 by 2 pixels are used, so filtering at their edges still reads white.
    _white.area = {_white.area.x + 1, _white.area.y + 1, 2, 2};
  }
  return _white;
}

TextureAtlas::Shelf& TextureAtlas::ShelfFor(int width, int height) {
  // Rounds up: an image 20 high needs 22 with margins and gets a shelf of 24.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  const auto open = std::ranges::find_if(_shelves, [&](const Shelf& shelf) {
    return shelf.height == shelfHeight && shelf.usedWidth + width <= kPageSide;
  });
  if (open != _shelves.end()) return *open;

  int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
  if (!_page || y + shelfHeight > kPageSide) {
    _page = Texture::Transparent(glm::ivec2(kPageSide));  // a full page lives on in its regions
    _shelves.clear();
    y = 0;
  }
  // The reference holds only until another shelf is added, as the vector may move.
  return _shelves.emplace_back(Shelf{y, shelfHeight, 0});
}

}  // namespace Engine
