#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Fills a fresh object with the components and children of one instance.
using Template = std::function<void(SceneObject& root)>;

/// Builds an instance under `parent`, or as a root of the active scene. Its components wake once it is whole.
SceneObject& Instantiate(const Template& build, std::string name, SceneObject* parent = nullptr);

/// The templates that settings and addresses refer to by name.
class TemplateRegistry {
 public:
  void Register(std::string name, Template build) { _templates[std::move(name)] = std::move(build); }
  /// Null when there is none of that name.
  [[nodiscard]] const Template* Find(std::string_view name) const;
  /// Throws when there is none of that name.
  SceneObject& Instantiate(std::string_view name, SceneObject* parent = nullptr) const;

 private:
  std::map<std::string, Template, std::less<>> _templates;
};

[[nodiscard]] TemplateRegistry& Templates();

}  // namespace Engine
