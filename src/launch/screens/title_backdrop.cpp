/*
 * Layers the title scene from back to front: sky, turning rays, meadow, logo.
 */
#include "launch/screens/title_backdrop.h"

#include "framework/prelude.h"
#include "presentation/theme/effects.h"

namespace Tarnic::Loading {

using namespace Theme;

TitleBackdrop AddTitleBackdrop(const Node& parent) {
  AddSky(parent);
  Spin(AddIcon(parent, "rays", 760).CenterOn({0.5f, 0.77f}).Tint(kWhite.WithAlpha(0.55f)), 30);
  // Braces evaluate in order, so the meadow is added before the logo.
  return {AddMeadow(parent),
          AddPicture(parent, "Logo", FindSprite("icons/logo.svg")).Size(500, 295).CenterOn({0.5f, 0.78f})};
}

}  // namespace Tarnic::Loading
