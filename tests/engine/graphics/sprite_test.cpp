/*
 * Follows pictures from asset file to atlas page. A sprite paints its SVG at about the size asked
 * for and keeps the number of different sizes low, and the atlas spreads images over pages without
 * damaging them. The size stated in an SVG's text is compared with what the rasteriser really
 * draws.
 */
#include "engine/graphics/sprite.h"

#include <filesystem>
#include <set>

#include "engine/graphics/texture_atlas.h"
#include "engine/io/files.h"
#include "support/engine/drawing.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using SpriteTest = Testing::EngineTest;

// The hard edge between red and blue at x = 10 of 20 shows whether the drawing was painted at the
// large size or merely stretched.
constexpr std::string_view kFlag = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
  <rect width="10" height="10" fill="#f00"/><rect x="10" width="10" height="10" fill="#00f"/></svg>)";

TEST_F(SpriteTest, AnSvgIsPaintedAtItsScreenSizeButAtFewSizes) {
  AddAsset("flag.svg", kFlag);
  const SpritePtr flag = FindSprite("flag.svg");
  EXPECT_EQ(flag, FindSprite("flag.svg"));
  EXPECT_EQ(flag->Size(), Vec2(20, 10));

  const TextureRegion& large = flag->Region({256, 128});
  const Image pixels = large.texture->Contents().Cropped(large.area);
  ASSERT_EQ(pixels.Width(), 256);
  // At 256 wide the edge falls exactly between columns 127 and 128. Stretching a small picture
  // would blur it.
  EXPECT_EQ(pixels.At(127, 64), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(pixels.At(128, 64), (Pixel{0, 0, 255, 255}));

  std::set<int> widths;
  // Asks for 257 widths but expects fewer than 20 results, so a sprite that grows smoothly does
  // not add a new picture at every step.
  for (int width = 0; width <= 256; ++width) widths.insert(flag->Region(Vec2(width, 0)).area.width);
  EXPECT_LT(widths.size(), 20u);
}

TEST_F(SpriteTest, AMissingOrDamagedFileIsNamed) {
  AddAsset("torn.png", "not a picture");
  // One file exists but cannot be decoded, the other does not exist. Both errors have to contain
  // the path.
  for (const char* path : {"torn.png", "absent.svg"}) {
    EXPECT_THAT([&] { (void)FindSprite(path); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(path)));
  }
}

TEST(Svg, StatesTheSizeItIsDrawnAtWithoutADrawing) {
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ShareDirectory() / "assets")) {
    if (entry.path().extension() != ".svg") continue;
    const std::string document = Files::Read(entry.path()).value();
    const Image drawn = RasteriseSvg(document);
    EXPECT_EQ(StatedSvgSize(document), glm::ivec2(drawn.Width(), drawn.Height())) << entry.path();
    ++checked;
  }
  // Guards against a walk that finds no drawings and so compares nothing.
  EXPECT_GT(checked, 20);

  // A fraction rounds up, from 10.5 to 11, and "stroke-width" must not be mistaken for "width". A
  // percentage, a zero or a lone viewBox states no size.
  const struct {
    const char* root;
    std::optional<glm::ivec2> size;
  } cases[] = {{R"(<svg width="20" height="10.5px">)", glm::ivec2(20, 11)},
               {R"(<svg stroke-width="3" height='7' width='9'>)", glm::ivec2(9, 7)},
               {R"(<svg width="50%" height="10">)", std::nullopt},
               {R"(<svg viewBox="0 0 10 10">)", std::nullopt},
               {R"(<svg width="0" height="10">)", std::nullopt},
               {"no picture", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(StatedSvgSize(c.root), c.size) << c.root;
}

TEST(TextureAtlas, KeepsEveryImageIntactAcrossPages) {
  TextureAtlas atlas;
  std::vector<std::pair<Image, TextureRegion>> added;
  std::set<const Texture*> pages;
  for (uint8_t i = 0; i < 60; ++i) {
    const Image image(200 + i * 53 % 300, 300 + i * 31 % 20, {i, 0, 0, 255});
    pages.insert(added.emplace_back(image, atlas.Add(image)).second.texture.get());
  }
  EXPECT_GT(pages.size(), 1u);
  // Compared only after every image has been added, so that a later one written over an earlier
  // one is noticed. The red value differs per image.
  for (const auto& [image, region] : added) EXPECT_TRUE(region.texture->Contents().Cropped(region.area) == image);
}

}  // namespace
}  // namespace Engine
