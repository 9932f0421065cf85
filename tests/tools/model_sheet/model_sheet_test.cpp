/*
 * Draws a sheet of models and compares its cells pixel by pixel, then checks how name patterns
 * pick models.
 */
#include "model_sheet/model_sheet.h"

#include "support/engine/engine_test.h"

namespace ModelSheet {
namespace {

using ModelSheetTest = Testing::EngineTest;

TEST_F(ModelSheetTest, EachCellShowsOnlyItsOwnModel) {
  const Engine::Image sheet = Draw(platform, {"tree", "bench", "tree"}, {.cellPixels = 98, .columns = 2});
  // Three models in two columns make two rows. Each side is 2 + 98 + 2 + 98 + 2 = 202 pixels, so
  // the second cell starts at 102.
  ASSERT_EQ(sheet.Area(), (Engine::PixelRect{0, 0, 202, 202}));
  const Engine::Image first = sheet.Cropped({2, 2, 98, 98});
  EXPECT_FALSE(first == sheet.Cropped({102, 2, 98, 98}));
  EXPECT_TRUE(first == sheet.Cropped({2, 102, 98, 98}));
}

TEST_F(ModelSheetTest, APatternMustMatchAModel) {
  EXPECT_THAT(MatchingModels({"hat_*"}),
              testing::AllOf(testing::Contains("hat_cap"), testing::Each(testing::StartsWith("hat_"))));
  EXPECT_THROW((void)MatchingModels({"tree", "no_such_*"}), std::runtime_error);
}

}  // namespace
}  // namespace ModelSheet
