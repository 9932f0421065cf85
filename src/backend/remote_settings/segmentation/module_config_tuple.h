#pragma once

#include <string>
#include <utility>

#include "engine/data/json_fields.h"

namespace Tarnic::RemoteSettings {

/// Which revision of which module's configuration went into a document.
struct ModuleConfigTuple {
  std::string moduleId;
  std::string moduleConfigId;
  int moduleConfigRevision = 0;

  void SetModuleConfigId(std::string id) { moduleConfigId = std::move(id); }
  void SetModuleConfigRevision(int revision) { moduleConfigRevision = revision; }

  JSON_FIELDS(moduleId, moduleConfigId, moduleConfigRevision)
};

}  // namespace Tarnic::RemoteSettings
