/*
 * Shows which remote config was picked and writes its modules to the log. The pick is read from
 * the local data cache as bare ids, and `Describe` turns these into names and configs with the
 * help of the segmentation file. Nothing is remembered between reads, so a row shows the state of
 * the moment. The rows that use the two services depend on `AwaitService` having finished.
 */
#include "editor/tools/remote_settings_commands.h"

#include <fmt/format.h>

#include "backend/remote_settings/segmentation/segmentation_file.h"
#include "editor/tools/remote_settings_selector.h"
#include "engine/core/waits.h"
#include "engine/scene/templates.h"
#include "framework/expose/expose.h"
#include "framework/services/services_manager.h"

namespace Tarnic::RemoteSettings {
namespace {

constexpr const char* kNothing = "Ø";

/// What the segmentation file says of a pick. Where it lacks the pick there are no configs, and the name says so.
struct Description {
  std::string name;
  std::optional<std::vector<ModuleConfigTuple>> configs;
};

// A null file counts as one that lacks the pick. The result holds copies, so it stays valid after
// the file is gone.
Description Describe(const PickedConfig& picked, const SegmentationFile* file) {
  if (picked.configType == CONFIG_TYPE::AB_TEST) {
    const auto found = file ? file->TryGetAbGroup(picked.abTestId, picked.abGroupId, true) : std::nullopt;
    // Only the name is given, so `configs` stays unset, which `LogConfigs` takes as a failed
    // lookup.
    if (!found) return {"Ab Test & Ab Group not found"};
    // A test "Prices" with a group "High" gives "Prices / High".
    return {found->test->name + " / " + found->group->name, found->group->configs};
  }
  if (picked.configType == CONFIG_TYPE::BASELINE) {
    const Baseline* baseline = file ? file->TryGetBaseline(picked.baselineId) : nullptr;
    return baseline ? Description{baseline->Name(), baseline->configs} : Description{"Baseline not found"};
  }
  // An empty list, not an unset one: nothing was picked, so no lookup failed. `LogConfigs` then
  // reports that there are no configs and its loop runs zero times.
  return {kNothing, std::vector<ModuleConfigTuple>()};
}

}  // namespace

void RemoteSettingsCommands::Expose(ExposedMembers& members) {
  members.Property("GetPickedConfigType", &RemoteSettingsCommands::GetPickedConfigType);
  members.Property("PickedConfigId", &RemoteSettingsCommands::PickedConfigId);
  members.Property("PickedConfigName", &RemoteSettingsCommands::PickedConfigName);
  members.Property("IsConfigForced", &RemoteSettingsCommands::IsConfigForced);
  members.Property("RemoteSettingsSource", &RemoteSettingsCommands::RemoteSettingsSource);
  members.Method("LogConfigs", &RemoteSettingsCommands::LogConfigs);
  members.Method("ForceRefreshAndRestartGame", &RemoteSettingsCommands::ForceRefreshAndRestartGame);
  members.Method("ForceConfig", &RemoteSettingsCommands::ForceConfig);
}

// Looks at the service's status once a frame, since this component can be made while the service
// is still starting.
Routine RemoteSettingsCommands::AwaitService() {
  const auto status = [] { return ServicesManager::Instance().GetServiceStatus<RemoteSettingsService>(); };
  while (status() == ServiceStatus::IN_PROGRESS) co_await NextFrame();

  // After the wait, anything but success means that there is no service to read from. The object
  // then removes itself, and the services below are never fetched.
  if (status() != ServiceStatus::SUCCESS) {
    Log::Warning("Destroying RemoteSettingsCommands, RemoteSettingsService failed to init!");
    Object().Destroy();
    co_return;
  }
  _service = GetService<RemoteSettingsService>();
  _dataCacheLocal = GetService<DataCacheLocalNS::DataCacheLocal>();
  Object().KeepAcrossLoads();
}

std::string RemoteSettingsCommands::PickedConfigId() const {
  const PickedConfig picked = Picked();
  // An A/B pick needs both ids, as in "t1 / g2"; a baseline has one, and without a pick the
  // placeholder is returned.
  if (picked.configType == CONFIG_TYPE::AB_TEST) return picked.abTestId + " / " + picked.abGroupId;
  return picked.configType == CONFIG_TYPE::BASELINE ? picked.baselineId : kNothing;
}

std::string RemoteSettingsCommands::PickedConfigName() const {
  return Describe(Picked(), _service->SegmentationFile().get()).name;
}

bool RemoteSettingsCommands::IsConfigForced() const { return ForcedPick::IsAnyForced(); }

void RemoteSettingsCommands::LogConfigs() const {
  const PickedConfig picked = Picked();
  const auto [name, configs] = Describe(picked, _service->SegmentationFile().get());
  if (!configs) {
    // Decides how many ids the message quotes: test and group for an A/B pick, otherwise the
    // baseline alone.
    const bool isAbTest = picked.configType == CONFIG_TYPE::AB_TEST;
    return Log::Error(isAbTest ? fmt::format(R"({} "{}" / "{}")", name, picked.abTestId, picked.abGroupId)
                               : fmt::format(R"({} "{}")", name, picked.baselineId));
  }

  if (configs->empty()) Log::Error("Configs not found");
  for (const ModuleConfigTuple& config : *configs) {
    Log::Info(fmt::format(R"(Module : "{}" // Config : "{}" // Revision : "{}")", config.moduleId,
                          config.moduleConfigId, config.moduleConfigRevision));
  }
}

void RemoteSettingsCommands::ForceConfig() const { Templates().Instantiate(RemoteSettingsSelector::kTemplate); }

}  // namespace Tarnic::RemoteSettings
