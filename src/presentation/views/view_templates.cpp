/*
 * Builds the scene objects for the UI root, the generic popup and the generic HUD, and registers
 * the builders by address. The two view builders follow one pattern: stretch the object's rect,
 * lay out the themed content, let `Animate` add the show and hide sequences, then add the view
 * component. The root builder instead prepares the two layers that hold HUDs and popups.
 */
#include "presentation/views/view_templates.h"

#include "engine/core/runtime.h"
#include "engine/scene/templates.h"
#include "presentation/safe_area/safe_area_container.h"
#include "presentation/theme/theme.h"
#include "presentation/views/generic_views.h"
#include "presentation/views/ui_service.h"
#include "presentation/widgets/button_view.h"

namespace Tarnic::UI {
namespace {

using namespace Theme;
using Tweening::AnimationTypes;
using Tweening::TarnTweenData;

constexpr float kShowSeconds = 0.28f;
constexpr float kHideSeconds = 0.16f;

/// The whole view fades, while its main part grows into place and shrinks away.
void Animate(SceneObject& view, SceneObject& mainPart) {
  // The main part starts a show at 80% of its size and shrinks back to the same 80% during a hide.
  constexpr Vec3 kSmall{0.8f};
  const auto appear = [](TarnTweenData data) {
    data.Duration = kShowSeconds;
    return data;
  };
  const auto leave = [](TarnTweenData data) {
    data.EaseType = Ease::InQuad;
    data.Duration = kHideSeconds;
    data.StartOffset = false;
    return data;
  };

  // The fade entries below name no target, so they act on the view's own object. Its canvas group
  // lets one alpha cover all the children.
  view.Add<CanvasGroup>();
  auto& info = view.Add<ViewAnimationInfo>();
  // Both entries of a sequence run side by side, so a show takes 0.28 seconds rather than 0.56,
  // and a hide 0.16 rather than 0.32.
  info.ShowSequence.method = info.HideSequence.method = Tweening::SequenceMethod::Parallel;
  info.ShowSequence.tweenDatas = {
      appear({.AnimationType = AnimationTypes::Fade, .EaseType = Ease::OutCubic}),
      appear({.Target = mainPart, .AnimationType = AnimationTypes::Scale, .EaseType = Ease::OutBack, .From = kSmall})};
  info.HideSequence.tweenDatas = {leave({.AnimationType = AnimationTypes::Fade, .To = Vec3(0)}),
                                  leave({.Target = mainPart, .AnimationType = AnimationTypes::Scale, .To = kSmall})};
}

void BuildUiRoot(SceneObject& object) {
  const auto canvas = MakeCanvas(object, kUiRootSortOrder);
  auto& root = object.Add<UIRoot>();
  root.HudContainer = AddLayer(AddSafeAreaContainer(object), "HudContainer");
  root.PopupContainer = AddLayer(canvas, "PopupContainer");  // a backdrop dims the whole screen
}

void BuildGenericPopup(SceneObject& object) {
  object.Add<UiRect>().Stretch();
  const Dialog dialog = AddDialog(object, "Dialog", "");
  const GenericPopupView::Parts parts{.title = dialog.title,
                                      .message = AddParagraph(dialog.panel, "Message", ""),
                                      .okButton = MakeButtonView(AddButton(dialog.panel, "PopupOk", "OK").Width(240)),
                                      .closeButton = MakeButtonView(AddCloseButton(dialog.panel, "PopupClose"))};
  // The panel alone changes size; the stretched root around it just fades.
  Animate(object, dialog.panel.Object());
  object.Add<GenericPopupView>(parts).SetSounds({"popup_show"}, {"popup_hide"});
}

void BuildGenericHud(SceneObject& object) {
  object.Add<UiRect>().Stretch();
  const auto plate = AddPill(object, "NamePlate").Pin(kTop, 0, -kMargin).Height(56);
  AddIcon(plate, "paw");
  // Read when the builder runs, not at registration, so the runtime's config has to be there by
  // then.
  AddHeading(plate, "Name", Runtime::Current().Config().productName);
  Animate(object, plate.Object());
  object.Add<GenericHudView>();
}

}  // namespace

void RegisterViewTemplates() {
  Templates().Register(UIService::UI_ROOT_ADDRESS, BuildUiRoot);
  Templates().Register(GenericPopupView::Config::kAddress, BuildGenericPopup);
  Templates().Register(GenericHudView::Config::kAddress, BuildGenericHud);
}

}  // namespace Tarnic::UI
