/*
 * Starts components and runs their steps from one list for each kind of step. A newly enabled
 * component waits in `_starting` until the next start or step, which calls its `OnStart` and puts
 * it on the lists; one that has started before goes straight back on them.
 */
#include "engine/scene/component_steps.h"

#include <utility>

#include "engine/core/log.h"

namespace Engine {

void ComponentSteps::Add(Component& component) {
  if (component._isStarted) {
    List(component);
  } else {
    _starting.emplace_back(component);
  }
}

void ComponentSteps::RunStart() {
  while (!_starting.empty()) {
    // The list is swapped out first, since an `OnStart` may enable more components. Those land in
    // the new list and start in the next round.
    for (const Ref<Component>& component : std::exchange(_starting, {})) {
      if (!component || !component->_isLive || std::exchange(component->_isStarted, true)) continue;
      List(*component);
      Guarded([&] { component->OnStart(); });
    }
  }
}

void ComponentSteps::List(Component& component) {
  for (size_t step = 0; step < Component::kStepCount; ++step) {
    // The flag keeps a component that is disabled and enabled again between two passes from being
    // listed, and stepped, twice.
    if (component._skips[step] || std::exchange(component._isListed[step], true)) continue;
    _lists[step].emplace_back(component);
  }
}

void ComponentSteps::Run(Component::Step step, void (Component::*method)()) {
  RunStart();
  std::vector<Ref<Component>>& list = _lists[step];
  // By index and up to the present end, since a step may enable more components.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->_isLive) Guarded([&] { (component->*method)(); });
  }
  std::erase_if(list, [step](const Ref<Component>& component) {
    if (!component) return true;
    // Clearing the flag lets `List` add the component again, at the end, when it is next enabled.
    component->_isListed[step] = component->_isLive && !component->_skips[step];
    return !component->_isListed[step];
  });
}

}  // namespace Engine
