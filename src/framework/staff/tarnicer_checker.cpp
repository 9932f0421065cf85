/*
 * Answers the staff question from the running program's configuration alone; staff commands and
 * toggled objects depend on that answer.
 */
#include "framework/staff/tarnicer_checker.h"

#include "engine/core/runtime.h"
#include "engine/scene/templates.h"

namespace Tarnic::Staff {

bool TarnicerChecker::IsTarnicer(std::string_view /*gameAccountId*/) {
  return Runtime::Current().Config().isStaffProgram;
}

void TarnicerChecker::OnGameStart() {
  const auto settings = IsTarnicerSettings::Instance();
  if (settings && settings->enforceAndroid) Templates().Instantiate(kWarningTemplate).KeepAcrossLoads();
}

Ref<SceneObject> TarnicerChecker::CreateStaffCommands(std::string_view templateName) {
  // The lookup comes before `Instantiate`, so a name without a template gives null.
  return IsTarnicer() && Templates().Find(templateName) ? &Templates().Instantiate(templateName) : nullptr;
}

void IsTarnicerToggle::OnCreate() { Object().SetActive(TarnicerChecker::IsTarnicer()); }

}  // namespace Tarnic::Staff
