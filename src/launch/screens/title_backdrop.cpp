#include "launch/screens/title_backdrop.h"

#include "framework/prelude.h"
#include "presentation/theme/effects.h"

namespace Tarnic::Loading {
namespace {

using namespace Theme;

Element<> AddMeadow(const Node& parent) {
  const auto meadow = AddNode(parent, "Meadow").Size(0, 0).Pin({0.5f, 0.36f});
  const auto addHill = [&](uint32_t top, uint32_t bottom, float x, float y, float size) {
    AddBox(meadow, "Hill", {.radius = BoxStyle::kRound, .top = Color::Hex(top), .bottom = Color::Hex(bottom)})
        .Size(size, size)
        .Pin(kTop, x, y);
  };
  addHill(0xA5DE6A, 0x5FB944, -330, 130, 1000);
  addHill(0x93D65C, 0x4FAE3C, 360, 110, 1100);
  addHill(0x7ACB4A, 0x14602A, 0, 50, 2200);
  return meadow;
}

}  // namespace

TitleBackdrop AddTitleBackdrop(const Node& parent) {
  AddSky(parent);
  Spin(AddIcon(parent, "rays", 760).CenterOn({0.5f, 0.77f}).Tint(kWhite.WithAlpha(0.55f)), 30);
  return {AddMeadow(parent),
          AddPicture(parent, "Logo", FindSprite("icons/logo.svg")).Size(500, 295).CenterOn({0.5f, 0.78f})};
}

}  // namespace Tarnic::Loading
