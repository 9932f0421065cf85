#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/data/value.h"
#include "framework/services/service_types.h"
#include "framework/services/services_manager.h"
#include "framework/tasks/main_thread_executor.h"
#include "support/engine/engine_test.h"

namespace Testing {

/// A test that starts real services through the real initializer, with the shipped settings:
///
///     OverrideSettings("TarnicServices/Core/OnlineDate", R"({"timeout": 1})");
///     StartServices<DataCacheLocal, OnlineDateService>();
///     Get<DataCacheLocal>().SetInt("coins", 3);
///     Relaunch();
///
/// `MainThreadExecutor` always comes first. A fixture can `AddServices` in its constructor for all its tests.
class ServicesTest : public EngineTest {
 protected:
  using Outcome = Tarnic::ServicesLocatorStatus;

  /// An event that the initializer gave to analytics.
  struct StartUpEvent {
    std::string name;
    Engine::ValueMap parameters;
  };

  ServicesTest() { AddServices<Tarnic::MainThreadExecutor>(); }

  /// Appends to the service list; a type that is already in it keeps its place.
  template <class... T>
  void AddServices() {
    (Add(typeid(T), [] { Tarnic::ServiceTypes().Register<T>(); }), ...);
  }
  /// Adds these, starts the whole list and runs frames until the start-up has ended.
  template <class... T>
  Outcome StartServices() {
    return Await(BeginStartingServices<T...>());
  }
  /// The same without waiting, for a start-up that needs taps or is to be watched.
  template <class... T>
  Engine::Task<Outcome> BeginStartingServices() {
    AddServices<T...>();
    return Launch();
  }
  /// Quits cleanly and starts the same services again on the same data folder.
  Outcome Relaunch();
  /// Resets every service within the running program and starts them again.
  Outcome ResetAndStartAgain();

  /// Called on each runtime before its services are created, to register what they need: templates, scenes, stand-ins.
  virtual void PrepareRuntime() {}

  /// A listed service, started or not.
  template <class T>
  [[nodiscard]] static T& Get() {
    return *Tarnic::ServicesManager::Instance().GetService<T>(true);
  }
  template <class T>
  [[nodiscard]] static const Tarnic::ServiceInitializationResponse& ResponseOf() {
    return WrapperOf(typeid(T)).InitResponse();
  }
  template <class T>
  [[nodiscard]] static Tarnic::ServiceStatus StatusOf() {
    return WrapperOf(typeid(T)).Status();
  }

  /// Lets `TarnLog` write every severity. Call it before anything is logged.
  void LogEverything() const;

  std::vector<StartUpEvent> startUpEvents;

 private:
  struct Listed {
    std::type_index type;
    void (*registerType)();
  };

  void Add(std::type_index type, void (*registerType)());
  Engine::Task<Outcome> Launch();
  [[nodiscard]] static const Tarnic::ServiceWrapper& WrapperOf(std::type_index type);

  std::vector<Listed> _listed;
};

}  // namespace Testing
