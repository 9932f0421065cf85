#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/services/service.h"

namespace Tarnic::ServicesManagerNS {

/// The service types that the settings' list may name, each under its full name ("Tarnic.Scenes.ScenesService").
class ServiceTypeRegistry {
 public:
  struct Entry {
    std::type_index type;
    std::unique_ptr<Owner> (*create)();
  };

  /// `ServiceTypes().Register<MainThreadExecutor, ScenesService>();`
  template <class... T>
    requires((std::derived_from<T, IService> && std::derived_from<T, Owner>) && ...)
  void Register() {
    (Add({typeid(T), []() -> std::unique_ptr<Owner> { return std::make_unique<T>(); }}), ...);
  }

  /// Null when no type has that name.
  [[nodiscard]] const Entry* Find(std::string_view fullName) const;
  [[nodiscard]] std::vector<std::string> FullNames() const;

 private:
  void Add(Entry entry);

  std::map<std::string, Entry, std::less<>> _entries;
};

[[nodiscard]] ServiceTypeRegistry& ServiceTypes();

}  // namespace Tarnic::ServicesManagerNS
