#include "backend/progression/progression_module.h"

namespace Tarnic::Progression {

std::string AGameProgression::GetSerializedData() {
  _dirty = false;
  return ToJsonText(*this);
}

void AGameProgression::LoadData(std::string_view data) { ReadJson(Json::Parse(data), *this); }

void AGameProgression::UnlockSaves() {
  _savesLocked = false;
  Save();
}

void AGameProgression::Load(std::string_view data) {
  if (data.empty()) return Reset();
  ResetData();
  LoadData(data);
}

void AGameProgression::LoadAndMigrate(std::string_view data) {
  Load(data);
  Migrate(data);
}

void AGameProgression::Reset() {
  ResetData();
  UnlockSaves();
}

}  // namespace Tarnic::Progression
