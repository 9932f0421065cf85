#pragma once

#include <vector>

#include "editor/console/capture/log_entry.h"
#include "editor/console/notifications/notification_settings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "presentation/theme/element.h"

namespace Tarnic::InGame::Editor::Console {

class NotificationView;

/// A message that rises over the screen, in real time, and then goes back to its view's pool.
class NotificationText final : public UiComponent {
 public:
  NotificationText(const Ref<CanvasGroup>& fadeGroup, const Ref<Label>& textField)
      : _fadeGroup(fadeGroup), _textField(textField) {}

  void Setup(NotificationView& parentView);
  void Show(const LogEntry& entry, const NotificationsViewSettings& settings);
  void Hide();

 private:
  void OnCreate() override;
  void Update() override;

  Ref<CanvasGroup> _fadeGroup;
  Ref<Label> _textField;
  Ref<NotificationView> _parentView;
  Vec2 _originalAnchoredPosition{0, 0};
  /// In seconds: the whole showing, and what is left of it.
  float _totalAnimationTime = 0;
  float _animationTime = 0;
};

/// Flashes messages over the game: each as a rising text, under a fading vignette in the colour of the latest.
class NotificationView final : public Component {
 public:
  /// Builds its vignette and its texts under `layer`, which takes no touches.
  explicit NotificationView(const Theme::Node& layer);

  /// Shows it if its type is switched on.
  void TryShowNotification(const LogEntry& entry);
  void ShowNotification(const LogEntry& entry, const NotificationsViewSettings& settings);
  void OnTextHidden(NotificationText& text) { _pool.emplace_back(text); }

 private:
  void Update() override;
  [[nodiscard]] NotificationText& GetNotificationText();
  void DoPushAnimation(const NotificationsViewSettings& settings);

  Ref<UiImage> _vignetteImage;
  Ref<CanvasGroup> _vignetteFadeGroup;
  Ref<SceneObject> _textContainer;
  std::vector<Ref<NotificationText>> _pool;
  /// In seconds: the whole fade, and what is left of it.
  float _vignetteTotalTime = 0;
  float _vignetteTime = 0;
};

}  // namespace Tarnic::InGame::Editor::Console
