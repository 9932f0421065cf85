#include "game/entry_scene/entry_scene.h"

#include "engine/geometry/models.h"
#include "engine/world/model_portrait.h"
#include "game/entry_scene/splash_screen_loader.h"
#include "game/hud/screens/ui_effects.h"
#include "game/park/park_size.h"
#include "game/saves/data_converter.h"
#include "game/scenery/animals.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {
namespace {

using namespace Theme;

/// Hills with the first park's animals on them.
void AddMeadow(const Node& parent) {
  const auto meadow = AddNode(parent, "Meadow").Size(0, 0).Pin({0.5f, 0.36f});
  const auto addHill = [&](uint32_t top, uint32_t bottom, float x, float y, float size) {
    AddBox(meadow, "Hill", {.radius = BoxStyle::kRound, .top = Color::Hex(top), .bottom = Color::Hex(bottom)})
        .Size(size, size)
        .Pin(kTop, x, y);
  };
  addHill(0xA5DE6A, 0x5FB944, -330, 130, 1000);
  addHill(0x93D65C, 0x4FAE3C, 360, 110, 1100);
  addHill(0x7ACB4A, 0x14602A, 0, 50, 2200);

  const struct {
    int animal;
    Vec2 feet;
    float size;
  } kCast[] = {
      {2, {-150, 10}, 240}, {4, {150, 10}, 200}, {3, {-215, -62}, 130}, {0, {0, -45}, 190}, {1, {205, -66}, 105}};
  for (const auto& [animal, feet, size] : kCast) {
    const PortraitStyle towardsTheMiddle{.cameraDegrees = {10, feet.x < 0 ? 140 : -140, 0}};
    AddPicture(meadow, "Animal", MakePortrait(FindModel(Animals()[animal].model), towardsTheMiddle))
        .Size(size, size)
        .Pin(kBottom, feet.x, feet.y);
  }
}

void AddParkBadges(const Node& parent, SplashScreenLoader& loader) {
  const auto badges = AddRow(parent, "Parks", 18);
  for (int ascend = 0; ascend < kAscendCount; ++ascend) {
    const auto badge = AddBox(badges, "Badge", WellBox(BoxStyle::kRound)).Size(68, 68);
    loader.Checks.push_back(AddIcon(badge, "rosette", 72).Pin(kCenter).Hidden());
    loader.Cadenas.push_back(AddIcon(badge, "lock", 40).Pin(kCenter, 0, 2));
  }
}

void AddLoadingPanel(const Node& parent, SplashScreenLoader& loader) {
  const auto panel = AddPanel(parent, "Loading").Width(kDialogWidth).Pin(kBottom, 0, 44).Column(16, {28, 28, 24, 30});
  AddParkBadges(panel, loader);
  loader.loadingBarSlider = AddProgressBar(panel, "LoadingBar", Tone::Green, 40);
  loader.loadingText = AddHeading(loader.loadingBarSlider, "Percentage", "0%", 24).Stretch();
  loader.errorText = AddParagraph(panel, "Error", "", kCaptionSize).Tint(ShadesOf(Tone::Red).dark).Hidden();
  loader.errorText->EditStyle().richText = false;
}

}  // namespace

void BuildEntryScene(Scene& scene) {
  SceneObject& loaderObject = scene.Add("SplashScreenLoader");
  loaderObject.SetActive(false);
  scene.Add("DataConverter").Add<DataConverter>().toEnableObjects = {loaderObject};
  scene.Add("SoundManager").Add<SoundManager>();

  const auto canvas = MakeCanvas(scene.Add("TitleScreen"));
  AddSky(canvas);
  Spin(AddIcon(canvas, "rays", 760).CenterOn({0.5f, 0.77f}).Tint(kWhite.WithAlpha(0.55f)), 30);
  AddMeadow(canvas);
  PopWhenShown(AddPicture(canvas, "Logo", FindSprite("icons/logo.svg")).Size(500, 295).CenterOn({0.5f, 0.78f}));
  AddLoadingPanel(AddSafeArea(canvas), loaderObject.Add<SplashScreenLoader>());
}

}  // namespace Vantoly
