#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/io/files.h"
#include "storage/data_cache_local.h"
#include "support/engine/engine_test.h"

namespace Testing {

/// A test with an initialised local store, outside the service registry.
class StorageTest : public EngineTest {
 protected:
  void SetUp() override { OpenStore(); }
  void TearDown() override {
    CloseStore();
    EngineTest::TearDown();
  }

  /// A clean quit and a new start on the same data folder.
  void Relaunch() {
    CloseStore();
    Start();
    OpenStore();
  }

  /// What a key file holds on disk now.
  [[nodiscard]] std::optional<std::string> KeyFile(const std::string& name) const {
    return Engine::Files::Read(config.dataDir / "DataCacheLocal" / name);
  }

  std::unique_ptr<Tarnic::DataCacheLocalNS::DataCacheLocal> store;

 private:
  void OpenStore() {
    store = std::make_unique<Tarnic::DataCacheLocalNS::DataCacheLocal>();
    Await(store->AsyncInit());
  }
  void CloseStore() {
    Quit();
    store.reset();
  }
};

}  // namespace Testing
