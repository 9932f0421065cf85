/*
 * Loads and unloads scenes through the engine while a table keeps an entry for each scene loaded
 * or adopted here. Each request first passes a check against that table, which also drops closed
 * entries, and a refused request is logged and goes no further. The persistent scene is exempt
 * from unloading, and once it is set, a replacing load becomes separate unloads followed by an
 * additive load. The task-based calls wait for each engine operation, and the others only start
 * them.
 */
#include "framework/scenes/regular_scenes_controller.h"

#include <algorithm>

#include "engine/data/text.h"

namespace Tarnic::Scenes {
namespace {

using Roots = std::vector<Ref<SceneObject>>;

Roots RootsOf(const Scene& scene) { return {scene.Roots().begin(), scene.Roots().end()}; }

/// Objects made while a scene loads land in the scene that was active, though they belong to the new one.
void MoveNewRoots(const Scene& from, const Roots& known, Scene& to) {
  // Walks a copy of the root list, because moving an object takes it out of the scene being
  // walked.
  for (const Ref<SceneObject>& root : RootsOf(from)) {
    if (std::ranges::find(known, root) == known.end()) Engine::Scenes().MoveToScene(*root, to);
  }
}

}  // namespace

Scene& RegularScenesController::ActiveScene() const { return Engine::Scenes().ActiveScene(); }

void RegularScenesController::Persist(SceneObject& objectToPersist) {
  if (!_persistentScene) return Log::Error("Before persisting an object you need to set the persistent scene");
  Engine::Scenes().MoveToScene(objectToPersist, *_persistentScene);
}

void RegularScenesController::SetPersistentScene(const std::string& sceneName) {
  // An adopted scene has no load operation, so its entry holds the scene itself. Without this
  // entry the lookup below would find nothing.
  if (!IsInTable(sceneName) && AdoptsActiveScene() && ActiveScene().Name() == sceneName) {
    _scenes.Set(sceneName, {.adopted = ActiveScene()});
  }
  // An unknown name yields an empty entry with a null scene, so it ends in the same error as a
  // scene still without one, and the earlier persistent scene is kept.
  const Ref<Scene> scene = _scenes.GetOr(sceneName, {}).GetScene();
  if (!scene) return Log::Error("Scene " + sceneName + " can not be set as persistent, it has not been loaded");
  _persistentScene = scene;
}

Task<> RegularScenesController::TransitionToScene(std::string toSceneName) {
  // A refused unload does not stop the transition: if the active scene is the persistent one, it
  // stays and the new scene is added beside it.
  co_await UnloadScene(ActiveScene().Name());
  co_await LoadScene(toSceneName, true, true);
}

// The name is taken by value because the coroutine needs it after it has been suspended, when a
// caller's string may be gone.
Task<> RegularScenesController::LoadScene(std::string sceneName, bool additive, bool setAsActiveScene) {
  if (!CanLoadScene(sceneName)) co_return;
  for (const std::string& name : ScenesToReplace(additive)) co_await Engine::Scenes().Unload(name)->GetTask();
  co_await StartLoad(sceneName, additive, setAsActiveScene)->GetTask();
}

Task<> RegularScenesController::UnloadScene(std::string sceneName) {
  if (CanUnloadScene(sceneName)) co_await Engine::Scenes().Unload(sceneName)->GetTask();
}

Operation RegularScenesController::TransitionToSceneAsync(const std::string& toSceneName) {
  // Both operations are only started here, and the returned one covers the load alone.
  UnloadSceneAsync(ActiveScene().Name());
  return LoadSceneAsync(toSceneName, true, true);
}

Operation RegularScenesController::LoadSceneAsync(const std::string& sceneName, bool additive, bool setAsActiveScene) {
  if (!CanLoadScene(sceneName)) return nullptr;
  for (const std::string& name : ScenesToReplace(additive)) Engine::Scenes().Unload(name);
  return StartLoad(sceneName, additive, setAsActiveScene);
}

Operation RegularScenesController::UnloadSceneAsync(const std::string& sceneName) {
  return CanUnloadScene(sceneName) ? Engine::Scenes().Unload(sceneName) : nullptr;
}

bool RegularScenesController::CanLoadScene(const std::string& sceneName) {
  if (!IsInTable(sceneName)) return true;
  Log::Warning("Tried to load an already loaded scene " + sceneName);
  return false;
}

bool RegularScenesController::CanUnloadScene(const std::string& sceneName) {
  // Ignoring case means that with "Core" persistent, a request to unload "core" is refused too.
  if (_persistentScene && Text::EqualsIgnoreCase(_persistentScene->Name(), sceneName)) {
    Log::Error("Tried to unload the persistent scene " + sceneName +
               ". Set a different active scene before unloading it");
    return false;
  }
  if (IsInTable(sceneName)) return true;
  Log::Warning("Tried to unload a scene that was not loaded " + sceneName);
  return false;
}

/// A scene leaves the table once it is closed, whoever closed it.
bool RegularScenesController::IsInTable(const std::string& sceneName) {
  // An entry whose load is still running does not count as closed, so a scene on its way stays in
  // the table and a second load of it is refused.
  _scenes.RemoveIf([](const std::string&, const Entry& entry) { return entry.IsClosed(); });
  return _scenes.Contains(sceneName);
}

std::vector<std::string> RegularScenesController::ScenesToReplace(bool additive) const {
  std::vector<std::string> names;
  // Without a persistent scene there is nothing to spare, so the list stays empty and
  // `LoadMode::Single` does the replacing.
  if (additive || !_persistentScene) return names;
  for (const auto& [name, entry] : _scenes) {
    if (entry.GetScene() && entry.GetScene() != _persistentScene) names.push_back(name);
  }
  return names;
}

Operation RegularScenesController::StartLoad(const std::string& sceneName, bool additive, bool setAsActiveScene) {
  // With "Core" persistent and "A" loaded, a non-additive load of "B" unloads "A" first and then
  // loads "B" additively, because `Single` would not spare "Core".
  const LoadMode mode = additive || _persistentScene ? LoadMode::Additive : LoadMode::Single;
  Operation load = Engine::Scenes().Load(sceneName, mode);
  // Entered before the load completes, so that `IsInTable` already sees it.
  _scenes.Set(sceneName, {.load = load});
  if (!setAsActiveScene) return load;

  const Ref<Scene> previous = ActiveScene();
  // The roots are recorded now, so the callback can tell newcomers apart: with A and B known and
  // A, B and C found at completion, only C moves. The operation is captured by reference because a
  // shared pointer to it inside its own callback would keep it alive in a cycle.
  load->completed.Add(this, [&loaded = *load, previous, known = RootsOf(*previous)] {
    Engine::Scenes().SetActiveScene(*loaded.GetScene());
    if (previous) MoveNewRoots(*previous, known, *loaded.GetScene());
  });
  return load;
}

}  // namespace Tarnic::Scenes
