#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

/// Converts a save of the earlier layout, in which each value was a JSON document under a prefixed key, once.
/// Then it activates the objects that read the save.
class DataConverter final : public Component {
 public:
  static constexpr const char* AlreadyConvertKey = "AlreadyConvertNewStack";

  std::vector<Ref<SceneObject>> toEnableObjects;

 private:
  void OnStart() override;
};

}  // namespace Vantoly
