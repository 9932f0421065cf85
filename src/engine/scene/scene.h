#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/owner.h"

namespace Engine {

class SceneObject;

/// A loaded scene: a named list of root objects. Keep it in a `Ref`.
class Scene final : public Owner {
 public:
  Scene(std::string name, std::optional<int> buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

  [[nodiscard]] const std::string& Name() const { return _name; }
  /// Its place in the order of registration; none for the scenes that the engine makes itself.
  [[nodiscard]] std::optional<int> BuildIndex() const { return _buildIndex; }
  [[nodiscard]] const std::vector<SceneObject*>& Roots() const { return _roots; }

  /// A new root object.
  SceneObject& Add(std::string name);

 private:
  friend class SceneObject;

  std::string _name;
  std::optional<int> _buildIndex;
  std::vector<SceneObject*> _roots;
};

}  // namespace Engine
