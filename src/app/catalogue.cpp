#include "app/catalogue.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "framework/prelude.h"

namespace Vantoly {
namespace {

/// The types that the settings' service list may name.
void RegisterServices() {}

/// In build order.
void RegisterScenes() {}

void RegisterTemplates() {}

/// What the staff editor lists.
void RegisterExposedClasses() {}

}  // namespace

void RegisterCatalogue() {
  RegisterServices();
  RegisterScenes();
  RegisterTemplates();
  RegisterExposedClasses();
}

}  // namespace Vantoly
