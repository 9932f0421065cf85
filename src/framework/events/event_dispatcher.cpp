#include "framework/events/event_dispatcher.h"

#include <fmt/format.h>

#include <map>
#include <memory>

#include "framework/logging/kelvo_log.h"

namespace Tarnic::Services::DevTools::Event::EventDispatcher {
namespace {

struct Handler {
  Ref<const Owner> listener;
  std::function<void(const EventValue&)> action;

  [[nodiscard]] bool HasEnded() const {
    const auto* handle = dynamic_cast<const IListenerRef*>(listener.Get());
    return !listener || (handle && handle->IsDisposed());
  }
};

/// By id, which is the order of subscribing.
using Handlers = std::map<int, std::shared_ptr<const Handler>>;

struct Subscriptions {
  std::map<std::string, Handlers, std::less<>> byName;
  int lastId = 0;
};

}  // namespace

int GetId() { return ++Slot<Subscriptions>().lastId; }

int AddHandler(const Owner& listener, std::string_view eventName, std::function<void(const EventValue&)> action) {
  const int id = GetId();
  Slot<Subscriptions>().byName[std::string(eventName)][id] =
      std::make_shared<Handler>(Handler{listener, std::move(action)});
  return id;
}

void Dispatch(std::string_view eventName, const EventValue& eventValue) {
  auto& byName = Slot<Subscriptions>().byName;
  const auto found = byName.find(eventName);
  if (found == byName.end()) {
    return Kelvo::KelvoLog::Log(
        fmt::format("Event {0} triggered but there is no body to listen... \n{0} is very sad", eventName));
  }

  // The walk goes by id and not by position, since a subscriber may subscribe, dispose and trigger in its turn.
  Handlers& handlers = found->second;
  for (auto next = handlers.begin(); next != handlers.end();) {
    const auto [id, handler] = *next;
    if (handler->HasEnded()) {
      handlers.erase(id);
    } else {
      handler->action(eventValue);
    }
    next = handlers.upper_bound(id);
  }
}

}  // namespace Tarnic::Services::DevTools::Event::EventDispatcher
