#include "consent/popup/gdpr_tarnic_popup_controller.h"

#include "consent/popup/config/gdpr_config.h"
#include "consent/popup/gdpr_popup_behaviour.h"
#include "engine/core/waits.h"
#include "engine/platform/platform.h"
#include "engine/scene/templates.h"
#include "framework/logging/tarn_log.h"

namespace Tarnic::GDPR {

/// On the object that holds the form: owns what is still to be done once the form itself is gone.
class RoutineRunner final : public Component {};

bool GdprTarnicPopupController::IsPortrait() { return GetPlatform().Screen().IsPortrait(); }

std::string GdprTarnicPopupController::GetNoticeName() {
  return std::string(IsPortrait() ? kPortraitNotice : kLandscapeNotice);
}

Task<std::optional<ConsentMap>> GdprTarnicPopupController::ShowPopup() {
  if (_runner && !_answer.IsDone()) return _answer.GetTask();

  const std::string notice = GetNoticeName();
  const Template* form = Templates().Find(std::string(kTemplateFolder) + notice);
  if (!form) {
    TarnLog::Error("GDPRManager", notice + " not found in the Resources folder of the Package.");
    return CompletedTask(std::optional<ConsentMap>());
  }

  SceneObject& holder = SceneObject::Create("GDPR");
  holder.KeepAcrossLoads();  // a scene load must not take the question away unanswered
  try {
    _popup = Instantiate(*form, notice, &holder).Get<GdprPopupBehaviour>();
    _popup->OnClosed.Add(this, &GdprTarnicPopupController::Close);
    _popup->DisplayPopup(_gdprManager);
  } catch (...) {
    holder.Destroy();  // half a form would block the game for good
    throw;
  }
  _runner = holder.Add<RoutineRunner>();
  _answer = {};
  return _answer.GetTask();
}

void GdprTarnicPopupController::Close(const ConsentMap& answers) {
  _popup->OnClosed.Remove(this, &GdprTarnicPopupController::Close);
  _popup->Object().Destroy();
  CallAfter(_runner.Get(), NextFrame(), [runner = _runner, answer = _answer, answers] {
    GdprConfig::Instance()->UnloadAssets();
    runner->Object().Destroy();
    answer.SetResult(answers);
  });
}

}  // namespace Tarnic::GDPR
