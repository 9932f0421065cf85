#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarnic::Pooling {

class APoolableComponent;

/// The base of a pool of scene components.
class AObjectPool : public Owner {
 public:
  virtual void Return(APoolableComponent& instance) = 0;
};

/// The base of a component that can give itself back to its pool.
class APoolableComponent : public Component {
 public:
  virtual void OnCreated() = 0;
  virtual void OnSpawned() = 0;
  virtual void OnReturned() = 0;

  void SetPool(AObjectPool& pool) { _pool = pool; }
  void ReturnMe() { _pool->Return(*this); }

 private:
  Ref<AObjectPool> _pool;
};

}  // namespace Tarnic::Pooling
