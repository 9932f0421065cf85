/*
 * Orders services by a depth-first walk that appends a service only after its dependencies. The
 * finished order doubles as the record of what has been visited, and the current path reveals
 * cycles. Missing dependencies and cycles are logged and skipped, so the walk goes on and the
 * services concerned still enter the order.
 */
#include "framework/services/initialization_order.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/core/type_name.h"
#include "framework/logging/tarn_log.h"

namespace Tarnic::ServicesManagerNS {
namespace {

/// It has to see the launch before anything else does.
constexpr std::string_view kAttributionBridge = "Tarnic.Analytics.AdjustProvider";

class OrderBuilder {
 public:
  void AppendServiceAfterItsDependencies(ServiceWrapper& wrapper) {
    if (std::ranges::find(order, &wrapper) != order.end()) return;
    // Meeting a service that is still on the path means it depends on itself through others. With
    // X -> A -> B -> A, the path is X, A, B, and the part from A on is logged as "A -> B -> A".
    // Returning here ends the recursion, after which B, A and X are appended in that order.
    if (const auto start = std::ranges::find(_path, &wrapper); start != _path.end()) {
      return LogCycle({start, _path.end()});
    }

    _path.push_back(&wrapper);
    for (const std::type_index type : wrapper.Dependencies()) {
      if (ServiceWrapper* dependency = FindDependency(wrapper, type)) AppendServiceAfterItsDependencies(*dependency);
    }
    // Leaves the path before entering the order, so that a second dependent of this service is not
    // taken for a cycle.
    _path.pop_back();
    order.push_back(&wrapper);
  }

  std::vector<ServiceWrapper*> order;

 private:
  static void LogCycle(std::span<ServiceWrapper* const> cycle) {
    std::string names;
    for (const ServiceWrapper* wrapper : cycle) names += wrapper->TypeName() + " -> ";
    TarnLog::Error("Service error: These services depend on each other and will not be started : " + names +
                   cycle.front()->TypeName());
  }

  std::vector<ServiceWrapper*> _path;
};

}  // namespace

std::vector<ServiceWrapper*> InitializationOrder(const ServicesManager& registry) {
  OrderBuilder builder;
  // The bridge's own dependencies still precede it. The loop below meets these services again and
  // skips them, as they are already in the order.
  if (ServiceWrapper* first = registry.FindWrapper(kAttributionBridge))
    builder.AppendServiceAfterItsDependencies(*first);
  for (const auto& wrapper : registry.Services()) builder.AppendServiceAfterItsDependencies(*wrapper);
  return builder.order;
}

ServiceWrapper* FindDependency(const ServiceWrapper& dependent, std::type_index dependency) {
  ServiceWrapper* wrapper = ServicesManager::Instance().FindWrapper(dependency);
  if (!wrapper) {
    TarnLog::Error(
        fmt::format("Service warning: Could not find the type {} in the services map and it's a dependency of {}...",
                    DottedTypeName(dependency), dependent.TypeName()));
  }
  return wrapper;
}

}  // namespace Tarnic::ServicesManagerNS
