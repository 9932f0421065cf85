/*
 * Draws lists through the overlay and reads the resulting screenshots back pixel by pixel. The
 * fixture sets a small screen and hooks its own list into the overlay's drawing, so a test only
 * fills the list and takes a shot.
 */
#include "engine/graphics/overlay.h"

#include "engine/graphics/texture_atlas.h"
#include "engine/platform/display.h"
#include "support/engine/drawing.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using Testing::PixelAt;

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};

class OverlayTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    platform.screen = ScreenFacts::OfSize({64, 96});
    // The list is appended whenever a frame is drawn and is not emptied, so later screenshots show
    // the same images again.
    Slot<Overlay>().drawing.Add(&Runtime::Current(), [this](DrawList& frame) { frame.Append(list); });
  }

  DrawList list;
};

TEST_F(OverlayTest, BlendsInOrderClipsAndBatches) {
  const TextureRegion& white = Slot<TextureAtlas>().White();
  list.AddImage(white, {0, 0}, {20, 20}, Color::Hex(0xFF0000));
  list.AddImage(white, {10, 10}, {30, 30}, Color::Hex(0x0000FF, 0.5f));
  list.SetClip(PixelRect{40, 80, 10, 10});
  // Covers the whole screen, but the clip lets only 10 by 10 pixels through.
  list.AddImage(white, {0, 0}, {64, 96}, Color::Hex(0x00FF00));

  const Image shot = GetDisplay().Screenshot();
  EXPECT_EQ(PixelAt(shot, {0, 0}), kRed);
  EXPECT_LE(Testing::Difference(PixelAt(shot, {15, 15}), {128, 0, 128, 255}), 2);
  EXPECT_EQ(PixelAt(shot, {40, 80}), kGreen);
  EXPECT_EQ(PixelAt(shot, {39, 80}), kBlack);
  // The first two images share a draw call and the changed clip starts another. Three images of
  // two triangles each make 6.
  EXPECT_EQ(GetDisplay().LastFrame().drawCalls, 2);
  EXPECT_EQ(GetDisplay().LastFrame().triangles, 6);
}

TEST_F(OverlayTest, FollowsChangesToATextureAndToTheScreen) {
  const auto texture = std::make_shared<Texture>(Image(2, 2, kRed));
  list.AddImage({texture, {0, 0, 2, 2}}, {0, 0}, {2, 2}, Color::White());
  EXPECT_EQ(PixelAt(GetDisplay().Screenshot(), {0, 1}), kRed);

  texture->Update(Image(1, 1, kGreen), 0, 0);
  platform.screen = ScreenFacts::OfSize({32, 16});
  const Image shot = GetDisplay().Screenshot();
  EXPECT_EQ(shot.Width(), 32);
  // The changed texel is in texture row 0, which appears at y = 1: screen y counts upwards while
  // image rows count downwards.
  EXPECT_EQ(PixelAt(shot, {0, 1}), kGreen);
  EXPECT_EQ(PixelAt(shot, {0, 0}), kRed);

  texture->Replace(Image(8, 8, kGreen));
  EXPECT_EQ(PixelAt(GetDisplay().Screenshot(), {0, 0}), kGreen);
}

}  // namespace
}  // namespace Engine
