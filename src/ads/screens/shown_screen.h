#pragma once

#include <string>

#include "engine/scene/templates.h"
#include "framework/prelude.h"

namespace Tarnic::Ads {

/// At most one instance of a screen. It outlasts scene loads, since a display waits on it, and goes when this does.
class ShownScreen {
 public:
  ShownScreen() = default;
  ShownScreen(const ShownScreen&) = delete;
  ShownScreen& operator=(const ShownScreen&) = delete;
  ~ShownScreen() { Remove(); }

  /// False when one is shown already, or there is no template.
  bool Show(const Template* screenTemplate, std::string name);
  void Remove();

  [[nodiscard]] SceneObject* Root() const { return _root.Get(); }
  template <class T>
  [[nodiscard]] Ref<T> Find() const {
    return _root->GetInChildren<T>();
  }

 private:
  Ref<SceneObject> _root;
};

}  // namespace Tarnic::Ads
