/*
 * Finds, creates and remembers the one instance of a component type. FindOrCreate returns the
 * stored instance, or else searches the scenes, and creates a host object only if the search finds
 * nothing. Both ways end in Store, which also notes whether the instance outlives scene loads.
 */
#include "framework/components/scene_singleton.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_manager.h"

namespace Vantoly {

SceneSingletonState::SceneSingletonState() {
  Runtime::Current().quitting.Add(this, [this] { _applicationHasQuit = true; });
}

Component* SceneSingletonState::FindOrCreate(std::type_index type, Test isInstance, Factory create) {
  // The mutex must be recursive: Store locks it again on this thread, and a component that wakes
  // during Create may call back into here.
  const std::scoped_lock lock(_lock);
  if (_instance && !_applicationHasQuit) return _instance.Get();
  // The flag outlives the instance, as only Store changes it. Storing null clears it and so
  // permits a new search.
  if (Runtime::Current().IsQuitting() || _isKeptAcrossLoads) {
    Log::Warning(fmt::format(
        "[SceneSingleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
        DottedTypeName(type)));
    return nullptr;
  }

  std::vector<Component*> placed = Scenes().FindAll<Component>();
  std::erase_if(placed, [isInstance](const Component* component) { return !isInstance(*component); });
  if (placed.empty()) {
    Create(DottedTypeName(type), create);
  } else if (placed.size() == 1) {
    // Must come before Store, which reads the object's current scene to set the flag.
    placed.front()->Object().KeepAcrossLoads();
    Store(placed.front());
    Log::Info("[SceneSingleton] Using instance already created: " + _instance->Object().Name());
  } else {
    // The first one found serves as the instance, and stays in the scene it is in.
    Store(placed.front());
    Log::Error(
        "[SceneSingleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopenning the scene might fix it.");
  }
  return _instance.Get();
}

void SceneSingletonState::Store(Component* instance) {
  const std::scoped_lock lock(_lock);
  _instance = instance;
  _isKeptAcrossLoads = instance && &instance->Object().GetScene() == &Scenes().KeptScene();
}

void SceneSingletonState::Create(const std::string& typeName, Factory create) {
  SceneObject& host = SceneObject::Create("~" + typeName);
  host.KeepAcrossLoads();
  Scenes().Build([&] { Store(&host.Attach(create())); });  // stored before it wakes, as it may ask for itself
  Log::Info(fmt::format("[SceneSingleton] An instance of {} is needed, so '{}' was created to survive scene loads.",
                        typeName, host.Name()));
}

}  // namespace Vantoly
