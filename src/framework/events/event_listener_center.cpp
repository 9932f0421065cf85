#include "framework/events/event_listener_center.h"

namespace Tarnic::Services::DevTools::EventListener::EventListenerCenter {
namespace {

struct Pools {
  std::map<std::string, std::shared_ptr<ListenerPool>> byKey;
};

}  // namespace

std::shared_ptr<ListenerPool> GetPool(const std::string& key) {
  std::shared_ptr<ListenerPool>& pool = Slot<Pools>().byKey[key];
  if (!pool) pool = std::make_shared<ListenerPool>();
  return pool;
}

void DestroyPool(const std::string& key) { Slot<Pools>().byKey.erase(key); }

}  // namespace Tarnic::Services::DevTools::EventListener::EventListenerCenter
