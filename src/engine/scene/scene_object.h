#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine {

class Scene;

enum class Inactive { Skip, Include };

/// A named node of a scene: a transform, ordered children and components. Its scene owns it; keep it in a `Ref`.
/// Plain references and pointers to objects and components hold until the end of the frame.
class SceneObject final : public Owner {
 public:
  enum class Keep { LocalPose, WorldPose };

  /// A new root object in the active scene.
  static SceneObject& Create(std::string name);
  SceneObject& AddChild(std::string name);
  /// Destroys this object and its descendants at the end of the frame.
  void Destroy();
  [[nodiscard]] bool IsDestroyPending() const { return _isDestroyPending; }
  /// Moves this object's root out of its scene, so that no scene load closes it.
  void KeepAcrossLoads();

  [[nodiscard]] const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// Unique within a run.
  [[nodiscard]] int Id() const { return _id; }
  [[nodiscard]] int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  [[nodiscard]] bool IsActiveSelf() const { return _isActiveSelf; }
  [[nodiscard]] bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  void SetActive(bool isActive);

  // Hierarchy

  [[nodiscard]] Scene& GetScene() const;
  [[nodiscard]] SceneObject* Parent() const { return _parent; }
  /// Null makes it a root of its scene.
  void SetParent(SceneObject* parent, Keep keep = Keep::LocalPose);
  [[nodiscard]] const std::vector<SceneObject*>& Children() const { return _children; }
  [[nodiscard]] int SiblingIndex() const;
  /// An index past the end makes it the last.
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
  /// True for this object itself, too.
  [[nodiscard]] bool IsWithin(const SceneObject& ancestor) const;
  /// The first descendant of that name, depth first, or null.
  [[nodiscard]] SceneObject* Find(std::string_view name) const;

  // Transform

  [[nodiscard]] Vec3 LocalPosition() const { return _localPosition; }
  [[nodiscard]] Quat LocalRotation() const { return _localRotation; }
  [[nodiscard]] Vec3 LocalScale() const { return _localScale; }
  SceneObject& SetLocalPosition(Vec3 position);
  SceneObject& SetLocalRotation(Quat rotation);
  SceneObject& SetLocalScale(Vec3 scale);

  [[nodiscard]] Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  [[nodiscard]] Quat Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }
  [[nodiscard]] Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  SceneObject& SetPosition(Vec3 position);
  SceneObject& SetRotation(Quat rotation);

  /// Computed on demand and cached.
  [[nodiscard]] const Mat4& LocalToWorld() const;
  [[nodiscard]] Vec3 ToWorld(Vec3 localPoint) const { return Vec3(LocalToWorld() * Vec4(localPoint, 1)); }
  [[nodiscard]] Vec3 ToLocal(Vec3 worldPoint) const;

  // Components

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  Component& Attach(std::unique_ptr<Component> component);
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// The first component that is a `T`, which may be an interface, or null.
  template <class T>
  [[nodiscard]] T* Get() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// On this object or its nearest ancestor that has one.
  template <class T>
  [[nodiscard]] T* GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }
  /// On this object or below it, depth first.
  template <class T>
  [[nodiscard]] T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    const std::vector<T*> all = GetAllInChildren<T>(inactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> all;
    Collect(inactive, all);
    return all;
  }
  template <class T>
  void Collect(Inactive inactive, std::vector<T*>& all) const {
    if (inactive == Inactive::Skip && !_isActiveInHierarchy) return;
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const SceneObject* child : _children) child->Collect(inactive, all);
  }

 private:
  friend class SceneManager;

  SceneObject(std::string name, int id) : _name(std::move(name)), _id(id) {}

  [[nodiscard]] std::vector<SceneObject*>& Siblings() const;
  void Link(SceneObject* parent, Scene& scene);
  void Unlink();
  void RefreshActive();
  void UpdateActiveFlags(std::vector<Component*>& affected);
  void NotifyHierarchyChanged();
  void Notify(void (Component::*step)());
  void MarkMoved();

  std::string _name;
  int _id;
  int _layer = 0;
  Scene* _rootOf = nullptr;
  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  std::vector<std::unique_ptr<Component>> _components;

  Vec3 _localPosition{0};
  Quat _localRotation{1, 0, 0, 0};
  Vec3 _localScale{1};
  mutable Mat4 _localToWorld{1};
  mutable bool _hasMoved = true;

  bool _isActiveSelf = true;
  bool _isActiveInHierarchy = true;
  bool _isDestroyPending = false;
};

}  // namespace Engine
