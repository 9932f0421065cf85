/*
 * Owns the loaded scenes and the objects in them, and drives their components through the
 * runtime's phases. Loading and unloading only queue an operation, which is carried out when a
 * frame begins, while doomed objects and components wait for the destroy phase. A scene is built
 * with its components held, so that none wakes before the whole is there. Closing a scene and
 * destroying single objects both end in `DestroyNow`, which tells the components before it frees
 * anything.
 */
#include "engine/scene/scene_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/runtime.h"

namespace Engine {
namespace {

std::vector<Ref<SceneObject>> RefsTo(const std::vector<SceneObject*>& objects) {
  return {objects.begin(), objects.end()};
}

std::vector<Component*> ComponentsUnder(const std::vector<Ref<SceneObject>>& objects) {
  std::vector<Component*> components;
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->Collect(Inactive::Include, components);
  }
  return components;
}

}  // namespace

SceneManager& Scenes() { return Slot<SceneManager>(); }

SceneObject& Scene::Add(std::string name) { return Scenes().NewObject(std::move(name), nullptr, *this); }

SceneManager::SceneManager() {
  Runtime& runtime = Runtime::Current();
  runtime.On(Phase::Begin).Add(this, &SceneManager::RunOperations);
  runtime.On(Phase::Start).Add(this, [this] { _steps.RunStart(); });
  runtime.On(Phase::PhysicsStep).Add(this, [this] { _steps.RunPhysicsStep(); });
  runtime.On(Phase::Update).Add(this, [this] { _steps.RunUpdate(); });
  runtime.On(Phase::LateUpdate).Add(this, [this] { _steps.RunLateUpdate(); });
  runtime.On(Phase::Destroy).Add(this, &SceneManager::DestroyDoomed);

  runtime.focusChanged.Add(this, [this](bool on) { Broadcast([on](Component& c) { c.OnApplicationFocus(on); }); });
  runtime.pauseChanged.Add(this, [this](bool on) { Broadcast([on](Component& c) { c.OnApplicationPause(on); }); });
  runtime.quitting.Add(this, [this] { Broadcast(&Component::OnApplicationQuit); });
  runtime.closing.Add(this, &SceneManager::CloseEverything);
}

SceneManager::~SceneManager() { CloseEverything(); }

void SceneManager::Register(std::string name, Builder builder) {
  _definitions.push_back({std::move(name), std::move(builder)});
}

// The index is the place in the order of registration: after "Menu" and "Game", "Game" has 1. Of
// two with the same name the first is found.
std::optional<int> SceneManager::BuildIndexOf(std::string_view name) const {
  const auto found = std::ranges::find(_definitions, name, &Definition::name);
  if (found == _definitions.end()) return std::nullopt;
  return static_cast<int>(found - _definitions.begin());
}

std::shared_ptr<SceneOperation> SceneManager::Load(int buildIndex, LoadMode mode) {
  if (buildIndex < 0 || buildIndex >= std::ssize(_definitions)) {
    throw std::out_of_range(fmt::format("There is no scene with the build index {}.", buildIndex));
  }
  // A wrong index throws to the caller at once; an error while the scene is built ends up in the
  // operation instead.
  return Enqueue([=, this](SceneOperation& operation) { Open(buildIndex, mode, operation); });
}

std::shared_ptr<SceneOperation> SceneManager::Load(std::string_view name, LoadMode mode) {
  const std::optional<int> buildIndex = BuildIndexOf(name);
  if (!buildIndex) throw std::invalid_argument(fmt::format("There is no scene named \"{}\".", name));
  return Load(*buildIndex, mode);
}

std::shared_ptr<SceneOperation> SceneManager::Unload(std::string_view name) {
  const Ref<Scene> scene = FindScene(name);
  if (!scene) throw std::invalid_argument(fmt::format("The scene \"{}\" is not loaded.", name));
  return Enqueue([this, scene](SceneOperation&) {
    // An earlier operation may have closed the scene by now. Then there is nothing to do, and this
    // one still succeeds.
    if (scene) Close(*scene);
  });
}

Scene& SceneManager::ActiveScene() {
  // There is always a scene to give: an empty one is made if none is loaded, and the one loaded
  // longest stands in when none is active.
  if (_loaded.empty()) _loaded.push_back(std::make_unique<Scene>("Empty", std::nullopt));
  if (!_active) _active = *_loaded.front();
  return *_active;
}

Ref<Scene> SceneManager::FindScene(std::string_view name) const {
  const auto found = std::ranges::find(_loaded, name, &Scene::Name);
  return found == _loaded.end() ? nullptr : found->get();
}

void SceneManager::MoveToScene(SceneObject& object, Scene& scene) {
  // Comes before the check below, so an object that is already in the scene still leaves its
  // parent.
  object.SetParent(nullptr, SceneObject::Keep::WorldPose);
  if (&object.GetScene() == &scene) return;
  object.Unlink();
  object.Link(nullptr, scene);
}

std::vector<SceneObject*> SceneManager::AllRoots() const {
  std::vector<SceneObject*> roots;
  for (const auto& scene : _loaded) roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
  roots.insert(roots.end(), _kept.Roots().begin(), _kept.Roots().end());
  return roots;
}

// Looks through the loaded scenes in the order of loading and then the kept objects, trying each
// root before what is under it. The first match wins.
SceneObject* SceneManager::FindObject(std::string_view name) const {
  for (SceneObject* root : AllRoots()) {
    if (SceneObject* found = root->Name() == name ? root : root->Find(name)) return found;
  }
  return nullptr;
}

void SceneManager::Build(const std::function<void()>& build) {
  // Nested builds share one list of held components. If the outer build holds 3 and an inner one
  // adds 2 and throws, the list goes back to 3.
  const size_t heldBefore = _heldComponents.size();
  ++_buildDepth;
  try {
    build();
  } catch (...) {
    --_buildDepth;
    _heldComponents.resize(heldBefore);  // half-wired components never wake
    throw;
  }
  // Only the outermost build wakes anything, so a template built inside a scene waits for the
  // whole scene.
  if (--_buildDepth > 0) return;

  const std::vector<Ref<Component>> built = std::exchange(_heldComponents, {});
  // All are released before the first is refreshed. The `OnCreate` of one may enable another, and
  // `Refresh` ignores a component that is still held.
  for (const Ref<Component>& component : built) component->_isHeld = false;
  for (const Ref<Component>& component : built) component->Refresh();
}

std::shared_ptr<SceneOperation> SceneManager::Enqueue(std::function<void(SceneOperation&)> carryOut) {
  auto operation = std::make_shared<SceneOperation>();
  operation->_carryOut = std::move(carryOut);
  return _operations.emplace_back(std::move(operation));
}

void SceneManager::RunOperations() {
  // The queue is swapped out, so an operation queued by a handler waits for the next frame. One
  // that may not activate yet goes back in the queue without holding up those after it.
  for (const auto& operation : std::exchange(_operations, {})) {
    if (!operation->allowActivation) {
      _operations.push_back(operation);
      continue;
    }
    try {
      operation->_carryOut(*operation);
    } catch (...) {
      operation->_done.SetError(std::current_exception());
      if (!loadFailed.IsEmpty()) loadFailed.RaiseGuarded(operation->GetTask().Error());  // read, so not logged too
      continue;
    }
    operation->_done.SetResult();
    operation->completed.RaiseGuarded();
  }
}

void SceneManager::Open(int buildIndex, LoadMode mode, SceneOperation& operation) {
  while (mode == LoadMode::Single && !_loaded.empty()) Close(*_loaded.back());

  // A copy, since a builder that registers another scene could move the elements of
  // `_definitions`.
  const Definition definition = _definitions[buildIndex];
  // The scene is listed before it is built, so that the builder can already find it by name.
  Scene& scene = *_loaded.emplace_back(std::make_unique<Scene>(definition.name, buildIndex));
  try {
    Build([&] { definition.builder(scene); });
  } catch (...) {
    // Takes away whatever was built so far. In single mode the earlier scenes are closed by then
    // and do not come back.
    Close(scene);
    throw;
  }
  operation._scene = scene;
  sceneLoaded.RaiseGuarded(scene);
}

// Goes round until no root is left, since handlers may add new ones. A loaded scene is freed at
// the end, so the reference must not be used afterwards; the kept scene is not in `_loaded` and is
// only emptied.
void SceneManager::Close(Scene& scene) {
  while (!scene.Roots().empty()) DestroyNow(RefsTo(scene.Roots()));
  std::erase_if(_loaded, [&](const auto& loaded) { return loaded.get() == &scene; });
}

// Closes the newest scene first. The lists are looked at again each time, because a handler may
// bring a new scene, as `ActiveScene` does when none is loaded. A second call finds nothing left
// to do.
void SceneManager::CloseEverything() {
  // The kept objects go last: they are the services that the others still call as they go.
  while (!_loaded.empty() || !_kept.Roots().empty()) Close(_loaded.empty() ? _kept : *_loaded.back());
}

SceneObject& SceneManager::NewObject(std::string name, SceneObject* parent, Scene& scene) {
  std::unique_ptr<SceneObject> created(new SceneObject(std::move(name), ++_lastObjectId));
  SceneObject& object = *created;
  // Keyed by its own address, so that `Delete` can find the owner from a plain reference.
  _objects.emplace(&object, std::move(created));
  object._isActiveInHierarchy = !parent || parent->_isActiveInHierarchy;
  object.Link(parent, scene);
  return object;
}

void SceneManager::OnComponentAdded(Component& component) {
  // During a build the refresh below returns at once and the component waits in the list; outside
  // one it wakes right here if its object is active.
  component._isHeld = _buildDepth > 0;
  if (component._isHeld) _heldComponents.emplace_back(component);
  component.Refresh();
}

void SceneManager::DestroyDoomed() {
  // Handlers may doom more, so this repeats until both lists stay empty. Objects go first: a
  // component doomed along with its object is gone by its turn and is skipped, as is one doomed
  // twice.
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    DestroyNow(std::exchange(_doomedObjects, {}));
    for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
      Component* component = doomed.Get();
      if (!component) continue;
      component->NotifyDestroyed();
      component->StopAllRoutines();
      component->EndLifetime();
      std::erase_if(component->Object()._components, [&](const auto& own) { return own.get() == component; });
    }
  }
}

void SceneManager::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
  // Everything hears of its end, then stops what it runs, then ends, and only then is any memory freed.
  std::vector<Component*> components = ComponentsUnder(objects);
  // Components that were told before ignore the second call, so another round matters only to new
  // ones. Objects without components pass straight through.
  while (!std::ranges::all_of(components, &Component::_isDestroyed)) {
    for (Component* component : components) {
      component->Object().Destroy();  // so that it goes even if a handler moves it out from under `objects`
      component->NotifyDestroyed();
    }
    components = ComponentsUnder(objects);  // handlers may have brought more
  }
  for (Component* component : components) {
    // Routines belong to `_routines` and other tasks to the component itself, so both are
    // cancelled.
    component->StopAllRoutines();
    component->CancelTasks();
  }
  // A pass of its own, so that Refs among these components hold through every `OnDestroy` and end
  // before the first destructor runs.
  for (Component* component : components) component->EndLifetime();

  for (const Ref<SceneObject>& object : objects) {
    // An object whose parent came earlier in the list was deleted along with it.
    if (!object) continue;
    object->Unlink();
    Delete(*object);
  }
}

void SceneManager::Delete(SceneObject& object) {
  object.EndLifetime();
  // Children go before the object's own components. The list is emptied first, so they need no
  // unlinking one by one.
  for (SceneObject* child : std::exchange(object._children, {})) Delete(*child);
  while (!object._components.empty()) {
    // Taken off the list before it is freed, so a destructor that looks through its object's
    // components does not meet itself.
    const std::unique_ptr<Component> last = std::move(object._components.back());
    object._components.pop_back();
  }
  // Frees the object, so `object` must not be used after this.
  _objects.erase(&object);
}

void SceneManager::Broadcast(const std::function<void(Component&)>& step) const {
  for (Component* component : FindAll<Component>()) {
    // A component that has not had its `OnCreate` hears nothing, and an exception in one does not
    // keep the news from the rest.
    if (component->_isCreated) Guarded([&] { step(*component); });
  }
}

}  // namespace Engine
