/*
 * Builds the title screen: animals on a backdrop, and a loading panel with park badges, a progress
 * bar and an error line. The widgets that change during loading are stored in the
 * SplashScreenLoader as they are made. The loader's object starts inactive and is handed to the
 * DataConverter as an object to enable.
 */
#include "game/entry_scene/entry_scene.h"

#include "engine/geometry/models.h"
#include "engine/world/model_portrait.h"
#include "game/entry_scene/splash_screen_loader.h"
#include "game/park/park_size.h"
#include "game/saves/data_converter.h"
#include "game/scenery/animals.h"
#include "game/sound/sound_manager.h"
#include "launch/screens/title_backdrop.h"

namespace Vantoly {
namespace {

using namespace Theme;

/// The first park's animals, on the hills.
void AddAnimals(const Node& meadow) {
  // Each row holds an index into Animals(), the offset of the picture's bottom edge from the
  // meadow's bottom centre, and the side of its square.
  const struct {
    int animal;
    Vec2 feet;
    float size;
  } kCast[] = {
      {2, {-150, 10}, 240}, {4, {150, 10}, 200}, {3, {-215, -62}, 130}, {0, {0, -45}, 190}, {1, {205, -66}, 105}};
  for (const auto& [animal, feet, size] : kCast) {
    // Animals right of the middle get a camera turn of 140 degrees, the others -140; the one at x
    // = 0 counts among the others.
    const PortraitStyle towardsTheMiddle{.cameraDegrees = {10, feet.x > 0 ? 140 : -140, 0}};
    AddPicture(meadow, "Animal", MakePortrait(FindModel(Animals()[animal].model), towardsTheMiddle))
        .Size(size, size)
        .Pin(kBottom, feet.x, feet.y);
  }
}

void AddParkBadges(const Node& parent, SplashScreenLoader& loader) {
  const auto badges = AddRow(parent, "Parks", 18);
  for (int ascend = 0; ascend < kAscendCount; ++ascend) {
    const auto badge = AddBox(badges, "Badge", WellBox(BoxStyle::kRound)).Size(68, 68);
    // Both lists grow once per ascend, so entry i of each belongs to the same badge. A badge
    // starts with its lock showing and its rosette hidden.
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
  // Error text may contain characters that look like markup; with rich text off they are shown as
  // they are.
  loader.errorText->EditStyle().richText = false;
}

}  // namespace

void BuildEntryScene(Scene& scene) {
  SceneObject& loaderObject = scene.Add("SplashScreenLoader");
  // Switched off before the loader component is added, so it does not run while its widget fields
  // are still being filled.
  loaderObject.SetActive(false);
  scene.Add("DataConverter").Add<DataConverter>().toEnableObjects = {loaderObject};
  scene.Add("SoundManager").Add<SoundManager>();

  const auto canvas = MakeCanvas(scene.Add("TitleScreen"));
  // The backdrop takes the whole canvas, while the panel is kept within the safe area.
  AddAnimals(Tarnic::Loading::AddTitleBackdrop(canvas).meadow);
  AddLoadingPanel(AddSafeArea(canvas), loaderObject.Add<SplashScreenLoader>());
}

}  // namespace Vantoly
