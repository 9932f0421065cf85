#include "game/effects/celebration_event.h"
#include "game/hud/screens/screens.h"
#include "game/hud/screens/ui_effects.h"
#include "game/hud/upgrade_rows.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {

using namespace Theme;

namespace {

Element<> AddHeadline(const Node& parent, CelebrationView& view) {
  const auto headline = AddNode(parent, "Headline").Size(440, 84).CenterOn(kTop, 0, -120);
  Spin(AddIcon(headline, "rays", 380).Pin(kCenter).Tint(kWhite.WithAlpha(0.8f)), 14);
  const auto plate = AddBox(headline, "Plate", RaisedBox(Tone::Orange, 26)).Stretch();
  view.newText = AddHeading(plate, "Text", "", 42, ShadesOf(Tone::Orange).dark).Stretch({16, 16, 0, 6});
  AddIcon(headline, "star", 56).CenterOn(kTopLeft, 8, -6).Rotate(15);
  AddIcon(headline, "star", 44).CenterOn(kBottomRight, -6, 8).Rotate(-15);
  return headline;
}

Element<UiImage> AddNameCard(const Node& parent, CelebrationView& view) {
  const auto card = AddPanel(parent, "NameCard").Size(470, 150).CenterOn(kBottom, 0, 190).BlockTouches(false);
  view.image = AddPicture(AddWell(card, "Frame").Size(112, 112).Pin(kLeft, 18, 3), "Portrait").Stretch(4);
  view.barImg = AddBox(card, "Bar", FlatBox(kWhite, 20)).Stretch({142, 22, 34, 40});
  view.text = AddLabel(view.barImg, "Name", "", PlainText(36, kWhite)).Stretch({14, 0});

  const auto badge = AddIcon(card, "rosette", 88).CenterOn(kTopRight, -26, -6).Rotate(-12);
  PopWhenShown(badge);
  view.pastilleGo = badge;
  return card;
}

}  // namespace

void BuildCelebration(const Node& parent, const ScreenContext& context) {
  CelebrationView& view = context.views.celebration;
  const auto root = AddLayer(parent, "Celebration").Hidden();
  view.root = root;
  CatchTouches(root);

  const auto content = AddSafeArea(root);
  SceneObject& headline = AddHeadline(content, view).Object();
  SceneObject& card = AddNameCard(content, view).Object();
  const auto button = AddButton(content, "CloseCelebration", "GREAT!").Size(240, 70).CenterOn(kBottom, 0, 64);
  SceneObject& flash = AddBox(root, "Flash", FlatBox(kWhite)).Stretch().Object();
  const Ref<SceneObject> afterglow = AddFlash(parent, 0, 1);

  // The camera changes behind a flash, and the words wait for the gift box to burst.
  auto& events = content.Add<CelebrationEvent>(context.park.game);
  Animator& animator = root.Add<Animator>();
  animator.AddState("Revealing", 2.3f)
      .Alpha(flash, {{0, 0}, {0.3f, 1}, {0.65f, 0}})
      .UniformScale(headline, {{1.2f, 0}, {1.6f, 1, Ease::OutBack}})
      .UniformScale(card, {{1.4f, 0}, {1.8f, 1, Ease::OutBack}})
      .Active(button.Object(), {{0, false}, {2, true}})
      .UniformScale(button.Object(), {{2, 0.2f}, {2.3f, 1, Ease::OutBack}})
      .Event(0.3f, &events, &CelebrationEvent::CelebrationTime)
      .Then("Showing");
  animator.AddState("Showing", 3).Then("Ending");
  animator.AddState("Ending", 0.2f)
      .Active(button.Object(), {{0, false}})
      .Alpha(flash, {{0, 0}, {0.2f, 1}})
      .Event(0.2f, [&events, afterglow] {
        UpgradeRows::RestartFx(afterglow);
        events.CelebrationTime();
      });

  button.OnClick(&animator, [&animator] {
    StaticSoundManagerWrapper::PlayClick();
    animator.Play("Ending");
  });
}

}  // namespace Vantoly
