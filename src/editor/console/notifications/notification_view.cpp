#include "editor/console/notifications/notification_view.h"

#include <cmath>

#include "editor/core/in_game_editor.h"
#include "editor/style/tool_kit.h"
#include "engine/core/time.h"
#include "engine/data/text.h"
#include "engine/graphics/image.h"

namespace Tarnic::InGame::Editor::Console {
namespace {

/// A text starts above the command line, and rises no further than the foot of a dialog, which it would hide.
constexpr float kStartHeight = 112;
constexpr float kRise = 100;
constexpr float kMillisecondsPerSecond = 1000;
constexpr size_t kMaxCharacters = 160;
constexpr int kVignetteDepth = 56;

/// White along the edges and clear in the middle. It is sliced, so that it is as deep on a screen of any shape.
SpritePtr MakeVignette() {
  const auto paint = [](int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Vec2 fromCentre = (Vec2(x, y) + 0.5f) / Vec2(width, height) * 2.0f - 1.0f;
        const float nearEdge = Clamp01(glm::length(fromCentre));
        image.At(x, y) = ToPixel(Color::White().WithAlpha(0.8f * std::pow(nearEdge, 3.0f)));
      }
    }
    return image;
  };
  return std::make_shared<Sprite>(Vec2(2 * kVignetteDepth + 2), paint,
                                  SpriteBorder{kVignetteDepth, kVignetteDepth, kVignetteDepth, kVignetteDepth});
}

void BuildText(SceneObject& root) {
  const Theme::Element plate(root.Add<UiImage>());
  plate->SetBox({.radius = 10});
  plate.Tint(Tool::kGround).DockBottom(kStartHeight, 24).Column(0, Tool::kMargin);
  const Ref<Label> text = Tool::AddParagraph(plate, "Text", "");
  text->EditStyle().bold = true;
  root.Add<NotificationText>(root.Add<CanvasGroup>(), text);
}

}  // namespace

void NotificationText::OnCreate() {
  _fadeGroup->SetAlpha(0);
  _originalAnchoredPosition = GetRect().AnchoredPosition();
  SetEnabled(false);
}

void NotificationText::Setup(NotificationView& parentView) { _parentView = parentView; }

void NotificationText::Show(const LogEntry& entry, const NotificationsViewSettings& settings) {
  if (settings.messageOnScreenTime <= 0) return Hide();

  _animationTime = _totalAnimationTime = settings.messageOnScreenTime / kMillisecondsPerSecond;
  const std::string& text = entry.GetLogShortDescription();
  const std::string start(Text::TruncateCodePoints(text, kMaxCharacters));
  _textField->SetText(start == text ? text : start + "…");
  _textField->SetColor(settings.color);
  _fadeGroup->SetAlpha(1);
  GetRect().SetAnchoredPosition(_originalAnchoredPosition);
  Object().SetAsLastSibling();
  SetEnabled(true);
}

void NotificationText::Update() {
  _animationTime -= Time::UnscaledDelta();
  const float left = Clamp01(_animationTime / _totalAnimationTime);
  GetRect().SetAnchoredPosition(_originalAnchoredPosition + Vec2(0, kRise * (1 - left)));
  if (_animationTime <= 0) Hide();
}

void NotificationText::Hide() {
  _fadeGroup->SetAlpha(0);
  _parentView->OnTextHidden(*this);
  SetEnabled(false);
}

NotificationView::NotificationView(const Theme::Node& layer)
    : _vignetteImage(Theme::AddPicture(layer, "Vignette", MakeVignette()).Stretch()),
      _vignetteFadeGroup(_vignetteImage->Object().Add<CanvasGroup>()),
      _textContainer(Theme::AddLayer(layer, "NotificationTexts").Object()) {
  _vignetteImage->SetPreserveAspect(false);
  _vignetteFadeGroup->SetAlpha(0);
}

void NotificationView::TryShowNotification(const LogEntry& entry) {
  const auto& settings = InGameEditor::Instance()->notificationSettings.GetSettings(entry.GetLogType());
  if (settings.enabledOnDevice) ShowNotification(entry, settings);
}

void NotificationView::ShowNotification(const LogEntry& entry, const NotificationsViewSettings& settings) {
  GetNotificationText().Show(entry, settings);
  DoPushAnimation(settings);
}

NotificationText& NotificationView::GetNotificationText() {
  if (_pool.empty()) {
    _pool.emplace_back(Instantiate(BuildText, "Notification", &*_textContainer).Get<NotificationText>())->Setup(*this);
  }
  NotificationText& text = *_pool.back();
  _pool.pop_back();
  return text;
}

void NotificationView::DoPushAnimation(const NotificationsViewSettings& settings) {
  if (settings.vignetteOnScreenTime <= 0) return;
  _vignetteTime = _vignetteTotalTime = settings.vignetteOnScreenTime / kMillisecondsPerSecond;
  _vignetteImage->SetColor(settings.color);
  SetEnabled(true);
}

void NotificationView::Update() {
  _vignetteTime -= Time::UnscaledDelta();
  _vignetteFadeGroup->SetAlpha(_vignetteTime > 0 ? _vignetteTime / _vignetteTotalTime : 0);
  if (_vignetteTime <= 0) SetEnabled(false);
}

}  // namespace Tarnic::InGame::Editor::Console
