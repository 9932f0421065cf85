#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarnic::Services::DevTools::Event {

/// A handle whose subscriptions end when it is disposed.
class IListenerRef {
 public:
  virtual ~IListenerRef() = default;
  [[nodiscard]] virtual bool IsDisposed() const = 0;
};

/// A handle to keep as a member. Its subscriptions also end when it is destroyed.
class ListenerRef : public Owner, public IListenerRef {
 public:
  [[nodiscard]] bool IsDisposed() const override { return _disposed; }
  /// With false, the handle is live again.
  virtual void Dispose(bool disposing = true) {
    if (disposing && !_disposed) OnDispose();
    _disposed = disposing;
  }

 protected:
  virtual void OnDispose() {}

 private:
  bool _disposed = false;
};

/// A handle that lives on a scene object and is disposed with it.
class ComponentListenerRef : public Component, public IListenerRef {
 public:
  [[nodiscard]] bool IsDisposed() const override { return _listenerRef.IsDisposed(); }
  void Dispose(bool disposing = true) { _listenerRef.Dispose(disposing); }
  /// Calls `onDisposeMethod`. Disposing does not: that runs the hook of the owned handle.
  virtual void OnDispose() {
    if (onDisposeMethod) onDisposeMethod();
  }

  std::function<void()> onDisposeMethod;

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  ListenerRef _listenerRef;
};

}  // namespace Tarnic::Services::DevTools::Event

namespace Vantoly {
using Tarnic::Services::DevTools::Event::ListenerRef;
}
