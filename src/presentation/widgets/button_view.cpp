/*
 * Turns a button's raw signals into animations, click signals and a sound. The constructor
 * subscribes to press, release and click, while `OnCreate` subscribes to the outcome of the
 * services' start, because the audio service is found only then. `MakeButtonView` adds the
 * component to a theme button and fills in its tweens.
 */
#include "presentation/widgets/button_view.h"

#include "framework/services/services_manager_events.h"
#include "presentation/audio/audio_service.h"

namespace Tarnic::UI {
namespace {

constexpr Color kDisabledColor{0.5f, 0.5f, 0.5f, 1};

Tweening::TarnTweenData ScaleTo(float scale) {
  return {.AnimationType = Tweening::AnimationTypes::Scale,
          .EaseType = Ease::OutQuad,
          .Duration = 0.08f,
          .StartOffset = false,
          .To = Vec3(scale)};
}

}  // namespace

ButtonView::ButtonView(Button& button, Parts parts) : _button(button), _parts(std::move(parts)) {
  button.pressed.Add(this, [this] { pointerDownTweenData.Play(); });
  button.released.Add(this, &ButtonView::OnReleased);
  button.clicked.Add(this, &ButtonView::OnClicked);
}

void ButtonView::SetButtonEnabled(bool enabled) {
  _button->SetInteractable(enabled);
  // Without an image there is no look to change, and only the button's own state is switched.
  if (!_parts.image) return;

  // Remembered once, before the first change below. If it were read again on a later call, a
  // disabled look could be taken for the active one and enabling would no longer restore it.
  if (!_activeLook) _activeLook = Look{GetSprite(), GetColor()};
  if (_parts.disabledSprite) {
    SetSprite(enabled ? _activeLook->sprite : _parts.disabledSprite);
  } else {
    SetColor(enabled ? _activeLook->color : kDisabledColor);
  }
}

void ButtonView::SetText(const std::string& text) {
  if (_parts.label) _parts.label->SetText(text);
}

void ButtonView::SetTextColor(Color color) {
  if (_parts.label) _parts.label->SetColor(color);
}

void ButtonView::OnCreate() {
  ServicesManagerEvents::OnServicesInitialized().Add(this, &ButtonView::OnServicesInitialized);
  // A failed start is handled alike, since the audio service may be up even then. If it is not,
  // `_audioService` stays as it was.
  ServicesManagerEvents::OnServicesInitializationFailed().Add(this, &ButtonView::OnServicesInitialized);
  if (!_activeLook && _parts.image && GetSprite()) _activeLook = Look{GetSprite(), Theme::kWhite};
  pointerDownTweenData.SetDefaultTarget(Object());
  pointerUpTweenData.SetDefaultTarget(Object());
}

void ButtonView::OnServicesInitialized() {
  if (const auto audio = TryGetService<Audio::AudioService>()) _audioService = audio;
}

void ButtonView::OnReleased() {
  if (Enabled()) pointerUpTweenData.Play();
}

void ButtonView::OnClicked() {
  OnClick.Raise();
  wiredClick.Raise();
  // Without an audio service or a valid clip the click is silent, but both signals have been
  // raised by now.
  if (_audioService && _parts.onClickSound.IsValid()) _audioService->PlaySfx(_parts.onClickSound);
}

Theme::Element<ButtonView> MakeButtonView(const Theme::Element<Button>& button) {
  SceneObject& object = button.Object();
  // Inactive children are searched too, so a label that is hidden at this moment is still found.
  auto& view =
      object.Add<ButtonView>(*button, ButtonView::Parts{.label = object.GetInChildren<Label>(Inactive::Include),
                                                        .image = object.Get<UiImage>(),
                                                        .onClickSound = {"button_click"}});
  // A press squeezes the button to 96% of its size and a release brings it back to 100%, each in
  // 0.08 seconds.
  view.pointerDownTweenData.tweenDatas = {ScaleTo(0.96f)};
  view.pointerUpTweenData.tweenDatas = {ScaleTo(1)};
  // Outside a template the view has already woken, before it had these.
  view.pointerDownTweenData.SetDefaultTarget(object);
  view.pointerUpTweenData.SetDefaultTarget(object);
  return Theme::Element(view);
}

}  // namespace Tarnic::UI
