/*
 * Keeps a tree of named nodes whose world matrices and active flags depend on their ancestors. A
 * linked node stands in one ordered list, its parent's children or its scene's roots, and
 * reparenting moves it with Unlink and then Link. Matrices are pulled: MarkMoved only flags them,
 * and LocalToWorld recomputes on the next read. Active flags are pushed down at once by
 * RefreshActive. Destroy merely queues the node with the scene manager.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"

namespace Engine {

SceneObject& SceneObject::Create(std::string name) { return Scenes().ActiveScene().Add(std::move(name)); }

SceneObject& SceneObject::AddChild(std::string name) {
  SceneObject& child = Scenes().NewObject(std::move(name), this, GetScene());
  // Copied once, so a later SetLayer on the parent does not reach this child.
  child._layer = _layer;
  return child;
}

void SceneObject::Destroy() {
  // The exchange queues an object once, however often it is called.
  if (!std::exchange(_isDestroyPending, true)) Scenes()._doomedObjects.emplace_back(this);
}

void SceneObject::KeepAcrossLoads() {
  if (_parent) return _parent->KeepAcrossLoads();
  Scenes().MoveToScene(*this, Scenes().KeptScene());
}

void SceneObject::SetActive(bool isActive) {
  if (std::exchange(_isActiveSelf, isActive) != isActive) RefreshActive();
}

// Only a root has `_rootOf` set, so a descendant climbs to its root to learn its scene.
Scene& SceneObject::GetScene() const { return _parent ? _parent->GetScene() : *_rootOf; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == _parent) return;
  // IsWithin also rejects the object itself; a cycle would make the recursive walks endless.
  if (parent && parent->IsWithin(*this)) throw std::invalid_argument("An object cannot be its own ancestor.");

  // Pose and scene are read through the old parent, so this must come before Unlink and Link. The
  // local scale is kept even with Keep::WorldPose.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  Scene& scene = GetScene();
  Unlink();
  Link(parent, scene);
  MarkMoved();
  if (keep == Keep::WorldPose) SetPosition(position).SetRotation(rotation);
  RefreshActive();
  NotifyHierarchyChanged();
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;

  // Erasing first makes `index` the final position: in A, B, C, D, moving A to 2 gives B, C, A, D.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  Notify(&Component::OnHierarchyChanged);
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view name) const {
  for (SceneObject* child : _children) {
    if (SceneObject* found = child->_name == name ? child : child->Find(name)) return found;
  }
  return nullptr;
}

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
  _localPosition = position;
  MarkMoved();
  return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
  _localRotation = rotation;
  MarkMoved();
  return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
  _localScale = scale;
  MarkMoved();
  return *this;
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
  return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
  // The conjugate inverts a unit quaternion: under a parent turned 90 degrees about y, a world
  // turn of 120 about y is stored as 30.
  return SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::LocalToWorld() const {
  // Updating this matrix updates the parent's too, which is the invariant MarkMoved relies on to
  // stop early.
  if (std::exchange(_hasMoved, false)) {
    Mat4 local = glm::mat4_cast(_localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
    local[3] = Vec4(_localPosition, 1);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
  }
  return _localToWorld;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  const glm::mat3 axes(LocalToWorld());
  if (glm::determinant(axes) == 0) return {};  // scaled to nothing, so every point is its origin
  return glm::inverse(axes) * (worldPoint - Position());
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._object = this;
  Scenes().OnComponentAdded(added);
  return added;
}

std::vector<SceneObject*>& SceneObject::Siblings() const { return _parent ? _parent->_children : _rootOf->_roots; }

void SceneObject::Link(SceneObject* parent, Scene& scene) {
  _parent = parent;
  _rootOf = parent ? nullptr : &scene;
  Siblings().push_back(this);
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::Unlink() {
  // Siblings depends on `_parent`, so the object must leave its old list before Link changes that
  // field.
  std::erase(Siblings(), this);
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::RefreshActive() {
  // Every flag is settled before any component hears of it.
  std::vector<Component*> affected;
  UpdateActiveFlags(affected);
  for (Component* component : affected) component->Refresh();
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected) {
  const bool isActive = _isActiveSelf && (!_parent || _parent->_isActiveInHierarchy);
  // Descendants depend on this flag alone from above, so an unchanged flag ends the walk.
  // Activating an object under an inactive parent therefore affects no component yet.
  if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
  for (const auto& component : _components) affected.push_back(component.get());
  for (SceneObject* child : _children) child->UpdateActiveFlags(affected);
}

void SceneObject::NotifyHierarchyChanged() {
  Notify(&Component::OnHierarchyChanged);
  // Indexed because a callback may add children and reallocate the vector, which would invalidate
  // iterators.
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyHierarchyChanged();
}

void SceneObject::Notify(void (Component::*step)()) {
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& component = *_components[i];
    if (component._isCreated && !component._isDestroyed) Guarded([&] { (component.*step)(); });
  }
}

void SceneObject::MarkMoved() {
  // A child is only ever up to date when its parent is, so a moved object's descendants are marked already.
  if (std::exchange(_hasMoved, true)) return;
  for (SceneObject* child : _children) child->MarkMoved();
}

}  // namespace Engine
