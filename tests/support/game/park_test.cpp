/*
 * Seeds the local store with a park's progress, opens the park scene on it and adjusts the running
 * game. The Save methods write store keys directly, so they belong before OpenPark. SetMoney and
 * Aim go through the live game controller and need the park open.
 */
#include "support/game/park_test.h"

#include <fmt/format.h>

#include "engine/ui/events/raycast.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "game/economy/static_strings.h"
#include "game/park/park_size.h"
#include "game/saves/local_store.h"
#include "game/scenes/park_scene.h"
#include "game/tutorial/onboarding_manager.h"
#include "storage/data_cache_local.h"

namespace Testing {

using namespace Vantoly;

ParkTest::ParkTest() {
  StartServices<Tarnic::DataCacheLocalNS::DataCacheLocal>();
  LocalStore().SetInt(OnboardingManager::kStepKey, 15);
  SaveLanes(1);
}

void ParkTest::SaveLevel(std::string_view featureId, int level) {
  LocalStore().SetInt(fmt::format("{}{}", IdleFeature::unlockedLevelSaveKey, featureId), level);
}

void ParkTest::SaveAnimals(int count, int level) {
  // Ids count from zero: a count of 3 writes Animal0, Animal1 and Animal2, and zero writes
  // nothing.
  for (int i = 0; i < count; ++i) SaveLevel(fmt::format("Animal{}", i), level);
}

void ParkTest::SaveLanes(int count, int level) {
  for (int i = 0; i < count; ++i) SaveLevel(fmt::format("lane-{}", i), level);
}

void ParkTest::SaveAscend(int ascend) { LocalStore().SetInt(StaticStrings::CurrentAscend, ascend); }

void ParkTest::SaveMoney(const Money& money) {
  LocalStore().SetString(CurrencyController::CURRENT_MONEY_SAVED_KEY, money.ToString());
}

void ParkTest::SaveFullPark(int ascend) {
  SaveAscend(ascend);
  // The number of animals follows the ascend level, while the lanes below stay at four.
  SaveAnimals(EnclosCountAt(ascend), kTopLevel);
  SaveLanes(4, kTopLevel);
  SaveLevel("capacity", kTopLevel);
  SaveLevel("frequency", kTopLevel);
}

void ParkTest::OpenPark() {
  Scenes().Register(kParkSceneName, BuildParkScene);
  Await(Scenes().Load(kParkSceneName)->GetTask());
}

void ParkTest::ReopenPark() {
  Relaunch();
  OpenPark();
}

IdleFeature& ParkTest::Feature(std::string_view category, int index) {
  return IdleFeaturesLevelsPricesScriptable::Instance().GetCategoryFeatures(category).at(index);
}

// Gains only the difference: holding 30 with a target of 100, it gains 70.
void ParkTest::SetMoney(const Money& money) { Game().CurrencyController().Gain(money - CurrentMoney()); }

Vec2 ParkTest::Aim(SceneObject& object) {
  const Vec3 backwards = -Camera::Main()->Object().Forward();
  // Backing off against the camera's own forward vector keeps the object on the view axis.
  Game().SetCameraTutoPosition(object.Position() + backwards * 48.0f);
  RunFrames();
  // Pixels covered by the UI are rejected; if none is left, value() throws.
  return Ref<Collider>(object.Get<Collider>())->FindTapPoint([](Vec2 pixel) { return !IsOverUi(pixel); }).value();
}

}  // namespace Testing
