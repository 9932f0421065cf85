#pragma once

#include <string>
#include <string_view>

#include "editor/console/capture/log_entry.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "framework/prelude.h"

namespace Tarnic::InGame::Editor::Console {

/// How the messages of a type are marked. Every type but `Log` and `Warning` looks like `Error`.
[[nodiscard]] Color TypeColor(EngineLogType type);
[[nodiscard]] SpritePtr TypeSprite(EngineLogType type);
/// The type whose mark goes with a type's name; an unknown one gets that of `Log`.
[[nodiscard]] EngineLogType MarkOf(std::string_view typeName);
[[nodiscard]] Color StripeColor(bool isStriped);

/// The parts of a row of the console, or of a line of the detail view, which has no type and no index.
class LogTemplate final : public Component {
 public:
  [[nodiscard]] const Ref<UiImage>& GetBackground() const { return _background; }
  [[nodiscard]] const Ref<UiImage>& GetImageType() const { return _type; }
  [[nodiscard]] const Ref<Label>& GetDescription() const { return _description; }
  [[nodiscard]] const Ref<Label>& GetIndex() const { return _index; }

  void SetBackground(const Ref<UiImage>& background) { _background = background; }
  void SetImageType(const Ref<UiImage>& type) { _type = type; }
  void SetDescription(const Ref<Label>& description) { _description = description; }
  void SetIndex(const Ref<Label>& index) { _index = index; }

 private:
  Ref<UiImage> _background;
  Ref<UiImage> _type;
  Ref<Label> _description;
  Ref<Label> _index;
};

/// What a recycled row is filled with.
struct LogTemplateInfo {
  std::string logType;
  std::string description;
  std::string id;
  bool backgroundActive = false;
};

/// Fills a recycled row.
class CellScript final : public Component {
 public:
  explicit CellScript(const LogTemplate& parts);

  void ConfigureLogCell(const LogTemplateInfo& info);
  static void UpdateLogType(UiImage& image, EngineLogType type);

 private:
  Ref<UiImage> _background;
  Ref<UiImage> _typeLabel;
  Ref<Label> _descriptionLabel;
  Ref<Label> _idLabel;
};

}  // namespace Tarnic::InGame::Editor::Console
