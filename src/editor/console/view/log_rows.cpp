/*
 * Chooses the colour and icon that mark a log type and fills the console's recycled rows with
 * them. CellScript keeps references to a row's parts and rewrites them all for each new message.
 * The detail view uses MarkOf, UpdateLogType and StripeColor as well, so a change to the marks
 * shows in both.
 */
#include "editor/console/view/log_rows.h"

#include "editor/style/tool_kit.h"
#include "engine/data/text.h"
#include "engine/scene/scene_object.h"

namespace Tarnic::InGame::Editor::Console {
namespace {

/// More than a row has room for, so that a huge message costs no more to lay out than any other.
constexpr size_t kMaxRowCharacters = 300;

}  // namespace

Color TypeColor(EngineLogType type) {
  if (type == EngineLogType::Log) return Tool::kText;
  return type == EngineLogType::Warning ? Tool::kWarning : Tool::kError;
}

SpritePtr TypeSprite(EngineLogType type) {
  if (type == EngineLogType::Log) return Tool::IconSprite("info");
  return Tool::IconSprite(type == EngineLogType::Warning ? "warning" : "error");
}

// The comparison is exact, so "warning" in lower case is unknown and is marked as Log.
EngineLogType MarkOf(std::string_view typeName) {
  if (typeName == "Error" || typeName == "Assert" || typeName == "Exception") return EngineLogType::Error;
  return typeName == "Warning" ? EngineLogType::Warning : EngineLogType::Log;
}

Color StripeColor(bool isStriped) { return isStriped ? Tool::kStripe : Tool::kGround; }

CellScript::CellScript(const LogTemplate& parts)
    : _background(parts.GetBackground()),
      _typeLabel(parts.GetImageType()),
      _descriptionLabel(parts.GetDescription()),
      _idLabel(parts.GetIndex()) {}

// Sets each part anew, since a recycled row still shows its former message wherever a part is
// skipped.
void CellScript::ConfigureLogCell(const LogTemplateInfo& info) {
  Object().SetName("LogRow" + info.id);
  _background->SetColor(StripeColor(info.backgroundActive));
  UpdateLogType(*_typeLabel, MarkOf(info.logType));
  // Cut by code points, so that a multi-byte character is not split.
  _descriptionLabel->SetText(std::string(Text::TruncateCodePoints(info.description, kMaxRowCharacters)));
  _idLabel->SetText(info.id);
}

void CellScript::UpdateLogType(UiImage& image, EngineLogType type) {
  image.SetSprite(TypeSprite(type));
  image.SetColor(TypeColor(type));
}

}  // namespace Tarnic::InGame::Editor::Console
