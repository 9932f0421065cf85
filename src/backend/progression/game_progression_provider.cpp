/*
 * Holds the progression providers in one shared map, under the names by which the settings choose
 * them.
 */
#include "backend/progression/game_progression_provider.h"

#include <stdexcept>

namespace Tarnic::Progression {
namespace {

using Providers = OrderedMap<std::string, std::unique_ptr<AGameProgressionProvider>>;

}  // namespace

void AGameProgressionProvider::Register(std::string name, std::unique_ptr<AGameProgressionProvider> provider) {
  Slot<Providers>().Set(std::move(name), std::move(provider));
}

// The map keeps ownership, and the provider must have been registered before it is asked for.
const AGameProgressionProvider& AGameProgressionProvider::Named(const std::string& name) {
  if (const auto* provider = Slot<Providers>().Find(name)) return **provider;
  throw std::out_of_range("No progression provider is registered as \"" + name + "\".");
}

}  // namespace Tarnic::Progression
