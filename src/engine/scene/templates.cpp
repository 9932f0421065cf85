/*
 * Builds object trees from registered functions: a name is looked up, a root is created under the
 * parent or in the active scene, and the function fills it inside the scene manager's Build, which
 * holds its components back meanwhile.
 */
#include "engine/scene/templates.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/slot.h"
#include "engine/scene/scene_manager.h"

namespace Engine {

SceneObject& Instantiate(const Template& build, std::string name, SceneObject* parent) {
  SceneObject& root = parent ? parent->AddChild(std::move(name)) : SceneObject::Create(std::move(name));
  try {
    Scenes().Build([&] { build(root); });
  } catch (...) {
    // The root already stands in the scene, so a failed build must remove it.
    root.Destroy();
    throw;
  }
  return root;
}

const Template* TemplateRegistry::Find(std::string_view name) const {
  const auto found = _templates.find(name);
  return found == _templates.end() ? nullptr : &found->second;
}

SceneObject& TemplateRegistry::Instantiate(std::string_view name, SceneObject* parent) const {
  const Template* build = Find(name);
  if (!build) throw std::invalid_argument(fmt::format("There is no template named \"{}\".", name));
  return Engine::Instantiate(*build, std::string(name), parent);
}

TemplateRegistry& Templates() { return Slot<TemplateRegistry>(); }

}  // namespace Engine
