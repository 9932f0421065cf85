#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/component_steps.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {

enum class LoadMode {
  Single,    ///< closes every other scene and becomes the active one
  Additive,  ///< opens beside the others
};

/// A scene load or unload. It is carried out at the start of a later frame.
class SceneOperation {
 public:
  /// While false, a load waits before it builds its scene.
  bool allowActivation = true;
  /// Raised as soon as the operation has succeeded.
  Signal<> completed;

  /// Faults when the scene's builder throws.
  [[nodiscard]] Task<> GetTask() const { return _done.GetTask(); }
  [[nodiscard]] bool IsDone() const { return _done.IsDone(); }
  /// The scene, once it is loaded.
  [[nodiscard]] Ref<Scene> GetScene() const { return _scene; }

 private:
  friend class SceneManager;

  std::function<void(SceneOperation&)> _carryOut;
  TaskCompletionSource<> _done;
  Ref<Scene> _scene;
};

/// Knows the program's scenes, loads and closes them, and owns every scene object.
class SceneManager final : public Owner {
 public:
  using Builder = std::function<void(Scene&)>;

  SceneManager();
  ~SceneManager() override;

  /// Adds a scene to the build, at the next build index. Its name is also its address.
  void Register(std::string name, Builder builder);
  [[nodiscard]] std::optional<int> BuildIndexOf(std::string_view name) const;

  /// These throw for a scene that is not in the build.
  std::shared_ptr<SceneOperation> Load(int buildIndex, LoadMode mode = LoadMode::Single);
  std::shared_ptr<SceneOperation> Load(std::string_view name, LoadMode mode = LoadMode::Single);
  /// Throws for a scene that is not loaded.
  std::shared_ptr<SceneOperation> Unload(std::string_view name);

  /// Where new root objects go. There always is one: an empty scene stands in when none is loaded.
  [[nodiscard]] Scene& ActiveScene();
  void SetActiveScene(Scene& scene) { _active = scene; }
  [[nodiscard]] Ref<Scene> FindScene(std::string_view name) const;
  /// Holds the objects kept across loads.
  [[nodiscard]] Scene& KeptScene() { return _kept; }
  /// Makes `object` a root of `scene`.
  void MoveToScene(SceneObject& object, Scene& scene);

  /// The root objects of the loaded scenes in their order, then the kept ones.
  [[nodiscard]] std::vector<SceneObject*> AllRoots() const;
  /// The first object of that name, active or not, or null.
  [[nodiscard]] SceneObject* FindObject(std::string_view name) const;
  template <class T>
  [[nodiscard]] std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> all;
    for (const SceneObject* root : AllRoots()) root->Collect(inactive, all);
    return all;
  }
  template <class T>
  [[nodiscard]] T* Find(Inactive inactive = Inactive::Skip) const {
    const std::vector<T*> all = FindAll<T>(inactive);
    return all.empty() ? nullptr : all.front();
  }

  /// Runs `build`, and only then lets the components it added be created and enabled, in the order of adding. So they
  /// can be wired to each other, or deactivated, first. Scenes and templates are built this way.
  void Build(const std::function<void()>& build);

  Signal<Scene&> sceneLoaded;
  /// A scene's builder threw this.
  Signal<const std::exception_ptr&> loadFailed;

 private:
  friend class Component;
  friend class Scene;
  friend class SceneObject;

  struct Definition {
    std::string name;
    Builder builder;
  };

  std::shared_ptr<SceneOperation> Enqueue(std::function<void(SceneOperation&)> carryOut);
  void RunOperations();
  void Open(int buildIndex, LoadMode mode, SceneOperation& operation);
  void Close(Scene& scene);
  void CloseEverything();

  SceneObject& NewObject(std::string name, SceneObject* parent, Scene& scene);
  void OnComponentAdded(Component& component);
  void DestroyDoomed();
  void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
  void Delete(SceneObject& object);
  void Broadcast(const std::function<void(Component&)>& step) const;

  std::vector<Definition> _definitions;
  std::vector<std::shared_ptr<SceneOperation>> _operations;
  std::vector<std::unique_ptr<Scene>> _loaded;
  Scene _kept{"Kept across loads", std::nullopt};
  Ref<Scene> _active;

  std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
  int _lastObjectId = 0;
  ComponentSteps _steps;
  int _buildDepth = 0;
  std::vector<Ref<Component>> _heldComponents;
  std::vector<Ref<SceneObject>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
};

[[nodiscard]] SceneManager& Scenes();

}  // namespace Engine
