/*
 * Gives access to one `ModelLibrary` filled from the asset files, which the free functions reach
 * through `Slot`. The palette and the motions are loaded for the base class before the recipes are
 * added.
 */
#include "engine/geometry/models.h"

#include "engine/core/slot.h"
#include "engine/geometry/model_library.h"
#include "engine/io/assets.h"

namespace Engine {
namespace {

constexpr std::string_view kPaletteFile = "models/palette.json";
constexpr std::string_view kMotionsFile = "models/motions.json";

struct ShippedModels : ModelLibrary {
  ShippedModels() : ModelLibrary(Assets::Load<Palette>(kPaletteFile), Assets::Load<Motions>(kMotionsFile)) {
    for (const std::string& file : Assets::List("models", ".json")) {
      // The two skipped files hold no recipes.
      if (file != kPaletteFile && file != kMotionsFile) AddFile(file, Assets::ReadDocument(file));
    }
  }
};

}  // namespace

std::shared_ptr<const Mesh> FindModel(std::string_view name) { return Slot<ShippedModels>().Find(name); }

bool HasModel(std::string_view name) { return Slot<ShippedModels>().Contains(name); }

std::vector<std::string> ModelNames() { return Slot<ShippedModels>().Names(); }

void PrepareModels() {
  ModelLibrary& models = Slot<ShippedModels>();
  // The library keeps the meshes, so the results can be dropped. A faulty model throws here, and
  // the ones after it are not made.
  for (const std::string& name : models.Names()) (void)models.Find(name);
}

Color PaletteColor(std::string_view name) { return Slot<ShippedModels>().FindColor(name); }

bool HasPaletteColor(std::string_view name) { return Slot<ShippedModels>().ContainsColor(name); }

}  // namespace Engine
