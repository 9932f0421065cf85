/*
 * Checks what the user interface draws without rendering it: Draw collects the triangles in a
 * list, and the tests measure that list. InkArea reduces it to one number, the covered area
 * weighed by opacity, against which shapes, fills and fading can be checked by simple arithmetic.
 * The fixture's image is a square of 100 by 100, so it counts 10000 when whole and opaque.
 */
#include <numbers>
#include <set>

#include "engine/graphics/overlay.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/visuals/label.h"
#include "support/engine/ui_test.h"

namespace Engine {
namespace {

class UiDrawing : public UiTest {
 protected:
  static DrawList Draw() {
    DrawList list;
    Slot<Overlay>().drawing.Raise(list);
    return list;
  }

  /// The pixels that the triangles cover, each weighed by its opacity.
  static float InkArea() {
    const DrawList list = Draw();
    float area = 0;
    for (size_t i = 0; i < list.Indices().size(); i += 3) {
      const auto corner = [&](size_t offset) { return list.Vertices()[list.Indices()[i + offset]]; };
      // Two sides from the same corner; half the absolute determinant is the triangle's area,
      // whichever way round its corners run.
      const glm::mat2 sides(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
      // The mean of three 8-bit opacities: three corners of 51 give 153 / 765 = 0.2.
      const float opacity = static_cast<float>(corner(0).color.a + corner(1).color.a + corner(2).color.a) / (3 * 255);
      area += std::abs(glm::determinant(sides)) / 2 * opacity;
    }
    return area;
  }

  UiImage& image = AddTouchable<UiImage>(canvas, {{100, 100}, {200, 200}});
};

TEST_F(UiDrawing, FillsCoverTheirShareOfTheShape) {
  // The fully rounded square is a disc of radius 50.
  constexpr float kDisc = std::numbers::pi_v<float> * 2500;
  const struct {
    float radius;
    FillMethod method;
    float amount;
    float area;
  } cases[] = {{0, FillMethod::Horizontal, 0.3f, 3000},
               {0, FillMethod::Vertical, 0, 0},
               {BoxStyle::kRound, FillMethod::Vertical, 0.5f, kDisc / 2},
               {BoxStyle::kRound, FillMethod::Radial, 1, kDisc},
               {BoxStyle::kRound, FillMethod::Radial, 0.2f, kDisc * 0.2f},
               {BoxStyle::kRound, FillMethod::Radial, 0.9f, kDisc * 0.9f}};
  for (const auto& c : cases) {
    image.SetBox({.radius = c.radius});
    image.SetFillMethod(c.method);
    image.SetFillAmount(c.amount);
    // The tolerance is 1% of the expected area, so for the empty fill it is zero and nothing at
    // all may be drawn.
    EXPECT_NEAR(InkArea(), c.area, c.area * 0.01f) << c.amount;
  }
}

TEST_F(UiDrawing, WhatWasDrawnIsNotReusedAfterAChange) {
  auto& group = canvas.Object().Add<CanvasGroup>();
  EXPECT_NEAR(InkArea(), 10000, 1);
  // No frame runs between a change and the next measurement, so each setter has to make the kept
  // drawing stale by itself.
  image.Object().SetLocalScale({2, 1, 1});
  EXPECT_NEAR(InkArea(), 20000, 1);
  group.SetAlpha(0.2f);
  EXPECT_NEAR(InkArea(), 4000, 1);
  image.GetRect().SetSize({50, 100});
  // Half the width, still scaled by 2 and faded to 0.2: 50 * 2 * 100 * 0.2 = 2000.
  EXPECT_NEAR(InkArea(), 2000, 1);
  image.SetEnabled(false);
  EXPECT_EQ(InkArea(), 0);
}

TEST_F(UiDrawing, NineSlicesKeepTheirCorners) {
  const TextureRegion region{std::make_shared<Texture>(Image(32, 32)), {0, 0, 32, 32}};
  image.SetSprite(std::make_shared<Sprite>(region, SpriteBorder{8, 8, 8, 8}));
  std::set<float> columns;
  // The list is declared in the loop's head to keep it alive, since the loop refers to vertices
  // inside it.
  for (const DrawList list = Draw(); const DrawVertex& vertex : list.Vertices()) columns.insert(vertex.position.x);
  // The borders keep their 8 pixels at either end, and the middle alone stretches, from 16 to 84.
  EXPECT_THAT(columns, testing::ElementsAre(100, 108, 192, 200));
}

TEST_F(UiDrawing, BoxesAndTextShareABatchUntilAClipSplitsIt) {
  // A box, bold glyphs and an underline together must not force a change of batch.
  AddRect(image, {{0, 0}, {100, 100}}).Object().Add<Label>().SetText("<b>Hi</b> <u>there</u>");
  EXPECT_EQ(Draw().Batches().size(), 1);

  image.GetRect().SetClipsChildren(true);
  const DrawList clipped = Draw();
  ASSERT_EQ(clipped.Batches().size(), 2);
  // The image clips its children, not itself: it stays in the first batch, and the label's batch
  // is limited to the image's area.
  EXPECT_EQ(clipped.Batches()[1].clip, (PixelRect{100, 100, 100, 100}));
}

}  // namespace
}  // namespace Engine
