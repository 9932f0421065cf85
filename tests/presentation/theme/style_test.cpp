/*
 * Checks that the theme's inks on its light grounds, and cream against the dark shade of each
 * listed tone, reach the readable contrast.
 */
#include "presentation/theme/style.h"

#include <gtest/gtest.h>

#include "support/engine/contrast.h"

namespace Tarnic::Theme {
namespace {

using Testing::Contrast;
using Testing::kReadableContrast;

TEST(ThemeStyle, TextIsReadableOnEveryGround) {
  for (const Color ground : {kWhite, kPaper, kCream, kSand, WellBox().top}) {
    for (const Color ink : {kInk, kSoftInk}) EXPECT_GE(Contrast(ground, ink), kReadableContrast);
  }
  // A tone is checked only if it is listed here.
  for (const Tone tone : {Tone::Green, Tone::Blue, Tone::Orange, Tone::Gold, Tone::Purple, Tone::Red, Tone::Grey}) {
    EXPECT_GE(Contrast(kCream, ShadesOf(tone).dark), kReadableContrast) << static_cast<int>(tone);
  }
}

}  // namespace
}  // namespace Tarnic::Theme
