#include "sdk/advertising_id.h"

#include <stdexcept>

#include "engine/data/guid.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"

namespace Sdk {

using namespace Engine;

std::string StandInAdvertisingId::GetGaid() {
  if (error) throw std::runtime_error(*error);
  if (identifier) return *identifier;

  const DataFolder& folder = DataFolder::Instance();
  const std::filesystem::path file = folder.Path() / "advertising_id";
  const std::string fresh = Guid::New().ToString();
  if (const auto kept = Files::Read(file); kept && kept->size() == fresh.size()) return *kept;
  Files::WriteAtomically(file, fresh, folder.StagingPath());
  return fresh;
}

int StandInAdvertisingId::GetUserConsent() {
  if (error) throw std::runtime_error(*error);
  return consent;
}

}  // namespace Sdk
