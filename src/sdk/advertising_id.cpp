/*
 * Answers with a set error first, then a set identifier, and otherwise with one kept in a file.
 */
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
  const std::string kept = Files::Read(file).value_or("");
  // The kept text must have a fresh one's length and only lower-case hex digits and dashes; a
  // missing or damaged file is replaced.
  if (kept.size() == fresh.size() && kept.find_first_not_of("0123456789abcdef-") == std::string::npos) return kept;
  Files::WriteAtomically(file, fresh, folder.StagingPath());
  return fresh;
}

int StandInAdvertisingId::GetUserConsent() {
  if (error) throw std::runtime_error(*error);
  return consent;
}

}  // namespace Sdk
