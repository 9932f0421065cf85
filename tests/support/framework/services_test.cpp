/*
 * Starts a chosen list of services through the game's own initializer and records the events it
 * reports. `Add` collects the types, and `Launch` registers them, writes their names into the
 * settings and creates the initializer. The list outlives the runtime, so `Relaunch` can start the
 * same services on a new one.
 */
#include "support/framework/services_test.h"

#include <algorithm>

#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"
#include "framework/services/services_initializer.h"
#include "framework/services/services_initializer_settings.h"
#include "framework/services/start_up_report.h"

namespace Testing {
namespace {

using namespace Tarnic;

/// Keeps for the test what the initializer reports, which the game hands to analytics.
class StartUpRecorder final : public IStartUpAnalytics {
 public:
  using Record = std::function<void(std::string_view, const ValueMap&)>;

  explicit StartUpRecorder(Record record) : _record(std::move(record)) {}

  bool IsAvailable() override { return true; }
  void SendEvent(std::string_view eventName, const ValueMap& parameters) override { _record(eventName, parameters); }

 private:
  Record _record;
};

}  // namespace

ServicesTest::Outcome ServicesTest::Relaunch() {
  Restart();
  // No types are given, so the list stays as it was and is launched again.
  return StartServices();
}

ServicesTest::Outcome ServicesTest::ResetAndStartAgain() {
  ServicesInitializer::Instance()->ResetAllServices();
  // Uses the existing initializer, since `Launch` throws once there is one.
  return Await(ServicesInitializer::Instance()->InitializeServices());
}

void ServicesTest::LogEverything() const {
  OverrideSettings("TarnicServices/DebugTools/TarnLogger", R"({"productionOverrideLevel": "USE_EMITTER_LEVEL"})");
}

void ServicesTest::Add(std::type_index type, void (*registerType)()) {
  if (std::ranges::find(_listed, type, &Listed::type) == _listed.end()) _listed.push_back({type, registerType});
}

Task<ServicesTest::Outcome> ServicesTest::Launch() {
  if (ServicesInitializer::Instance()) throw std::logic_error("The services of this runtime have been started.");

  // `emplace` replaces any list in the settings with an empty one, so just the services listed
  // here are named.
  std::vector<std::string>& names = ServicesInitializerSettings::Instance()->registeredServices.emplace();
  for (const Listed& listed : _listed) {
    listed.registerType();
    names.push_back(DottedTypeName(listed.type));
  }
  StartUpReport::SetAnalytics(
      std::make_unique<StartUpRecorder>([this](std::string_view name, const ValueMap& parameters) {
        // Nothing here clears the events, so those of a relaunch follow the earlier ones.
        startUpEvents.push_back({std::string(name), parameters});
      }));
  // Runs after the types are registered and before the initializer exists, so what a fixture
  // prepares is there when services are created.
  PrepareRuntime();

  return SceneObject::Create("ServicesInitializer").Add<ServicesInitializer>().InitializeServices();
}

const ServiceWrapper& ServicesTest::WrapperOf(std::type_index type) {
  const ServiceWrapper* wrapper = ServicesManager::Instance().FindWrapper(type);
  if (!wrapper) throw std::logic_error(DottedTypeName(type) + " is not among the started services.");
  return *wrapper;
}

}  // namespace Testing
