/*
 * Checks two sets of easing curves by their end points, by the symmetry between their forms and by
 * single known values. The first set is walked by number, so the order of its enum matters here.
 */
#include "framework/easing/easings.h"
#include "framework/easing/interpolation.h"
#include "support/engine/engine_test.h"

namespace Tarnic::Tools::Extensions {
namespace {

using namespace Tarnic::Extensions;

TEST(Easing, EveryFamilyRunsFromZeroToOneAndItsThreeFormsAgree) {
  // Curves come in threes from number 1 on: in, out and both, so the step is 3 and the form is
  // added to the family.
  for (int family = 1; family <= 28; family += 3) {
    const auto curve = [family](int form, float p) { return Easings::Interpolate(p, EasingFunctions(family + form)); };
    EXPECT_NEAR(curve(0, 0), 0, 1e-3) << family;
    EXPECT_NEAR(curve(0, 1), 1, 1e-3) << family;
    for (const float p : {0.1f, 0.3f, 0.55f, 0.8f, 0.95f}) {
      // The second form is the first turned round. The third runs the first at half size up to the
      // middle and then the second.
      EXPECT_NEAR(curve(1, p), 1 - curve(0, 1 - p), 1e-4) << family << " at " << p;
      EXPECT_NEAR(curve(2, p / 2), curve(0, p) / 2, 1e-4) << family << " at " << p;
      EXPECT_NEAR(curve(2, 0.5f + p / 2), 0.5f + curve(1, p) / 2, 1e-4) << family << " at " << p;
    }
  }
  EXPECT_NEAR(Easings::Interpolate(0.5f, EasingFunctions::BOUNCE_EASE_OUT), 0.71875, 1e-5);
  // Close to the end the curve is set to exactly 1, which the bare formula would not quite reach.
  EXPECT_EQ(Easings::Interpolate(0.9995f, EasingFunctions::EXPONENTIAL_EASE_OUT), 1);
  // A number past the last curve gives the progress back unchanged.
  EXPECT_EQ(Easings::Interpolate(0.3f, EasingFunctions(31)), 0.3f);
}

TEST(Easing, TheSmallFamilyOvershootsButItsBlendDoesNot) {
  using enum Interpolation::Type;
  const struct {
    Interpolation::Type type;
    float t, value;
  } cases[] = {{BounceOut, 0, 0}, {BounceOut, 0.34f, 0.74f}, {BounceOut, 0.9f, 1},    {Swing4Out, 0.5f, 1.375f},
               {SwingIn, 0, 1},   {Swing, 0.25f, -0.125f},   {Circle, 0.8f, 0.9583f}, {Boing, 2, 1},
               {Exp10Out, 1, 1}};
  for (const auto& c : cases) EXPECT_NEAR(Interpolation::Interpolate(c.type, c.t), c.value, 1e-4) << int(c.type);
  // Time 1 of 2 is halfway, where this curve gives 1.375. That would lead to 23.75, but the blend
  // stops at its end value of 20.
  EXPECT_EQ(Interpolation::Lerp(1, 10, 20, {2, Swing4Out}), 20);
}

}  // namespace
}  // namespace Tarnic::Tools::Extensions
