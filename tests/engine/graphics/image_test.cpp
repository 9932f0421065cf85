/*
 * Checks that images survive a trip through PNG, that damaged input and blocks outside the image
 * raise exceptions, and that shrinking respects transparency.
 */
#include "engine/graphics/image.h"

#include "engine/data/random.h"
#include "support/engine/drawing.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

TEST(Image, SurvivesPngEvenWhenItCannotBeCompressed) {
  Image noise(97, 61);
  Random random(1);
  // Random pixels leave the encoder nothing to shrink, and the fixed seed repeats them on every
  // run.
  for (Pixel& pixel : noise.Pixels()) pixel = std::bit_cast<Pixel>(static_cast<uint32_t>(random.NextBits()));
  EXPECT_EQ(DecodePng(EncodePng(noise)), noise);
}

TEST(Image, RefusesDamagedInputAndBlocksOutsideItself) {
  std::vector<uint8_t> cut = EncodePng(Image(8, 8));
  cut.resize(cut.size() / 2);
  EXPECT_THROW((void)DecodePng(cut), std::runtime_error);
  EXPECT_THROW((void)DecodePng({}), std::runtime_error);
  EXPECT_THROW((void)RasteriseSvg("no drawing"), std::runtime_error);
  EXPECT_THROW(WritePng(Image(1, 1), "/no/such/folder/a.png"), std::runtime_error);

  Image image(4, 4);
  // Column 2 plus width 3 ends at 5, beyond the 4 available.
  EXPECT_THROW((void)image.Cropped({2, 2, 3, 1}), std::out_of_range);
  EXPECT_THROW(image.Paste(Image(2, 2), -1, 0), std::out_of_range);
}

TEST(Image, ShrinksWithoutDarkeningClearEdges) {
  Image image(2, 1);
  image.At(0, 0) = {200, 100, 0, 255};
  // The clear pixel adds no colour, only halves the alpha. A plain average would darken 200 to
  // 100.
  EXPECT_EQ(image.Resized(1, 1).At(0, 0), (Pixel{200, 100, 0, 128}));
}

}  // namespace
}  // namespace Engine
