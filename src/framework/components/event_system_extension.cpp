/*
 * Raycasts the UI at the pointer's position and looks for given widget types on the objects it
 * hits; the two public checks differ only in those types.
 */
#include "framework/components/event_system_extension.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/widgets/button.h"

namespace {

// One hit with one of the types is enough; no hits give false.
template <class... Widgets>
bool IsPointerOverAnyOf() {
  return std::ranges::any_of(
      Engine::RaycastUi(Engine::GetInput().PointerPosition()),
      [](const Engine::Ref<Engine::Graphic>& hit) { return ((hit->Object().Get<Widgets>() != nullptr) || ...); });
}

}  // namespace

bool Vantoly::EventSystemExtension::IsTouchOverUIObject() {
  return IsPointerOverAnyOf<Engine::Button, Engine::UiImage>();
}

bool Tarnic::Tools::Extensions::EventSystemExtensions::IsTouchOverUIObject() {
  return IsPointerOverAnyOf<Engine::Button>();
}
