#pragma once

#include <functional>

#include "engine/scene/scene_manager.h"
#include "framework/prelude.h"

namespace Vantoly {

/// Puts off work until its object is first active. Most of the five parks and of the enclosures' looks are never seen
/// in one run, so they are built this way.
class OnFirstShow final : public Component {
 public:
  explicit OnFirstShow(std::function<void(SceneObject&)> work) : _work(std::move(work)) {}

 private:
  void OnCreate() override {
    Scenes().Build([this] { _work(Object()); });
  }

  std::function<void(SceneObject&)> _work;
};

}  // namespace Vantoly
