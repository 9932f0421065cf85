/*
 * Sets up a virtual device whose data, settings and assets lie in a temporary folder, and starts,
 * quits and restarts the runtime on it.
 */
#include "support/engine/test_device.h"

#include <fmt/format.h>

namespace Testing {

TestDevice::TestDevice()
    : VirtualPlayer(platform),
      config{.productName = "Vantoly",
             .version = "1.0.0",
             .dataDir = folder.Path() / "data",
             .settingsDirs = {folder.Path() / "settings"}} {
  // At the front, so that a test's assets come before the shipped ones. `AddAsset` makes the
  // folder when it first writes.
  config.assetDirs.insert(config.assetDirs.begin(), folder.Path() / "assets");
  std::filesystem::create_directory(config.dataDir);
  std::filesystem::create_directory(config.settingsDirs.front());
  Start();
}

void TestDevice::Start() {
  platform.RestartRealClock();
  _runtime = std::make_unique<Engine::Runtime>(platform, config);
}

void TestDevice::Restart() {
  // `Start` builds the new runtime before its assignment drops an old one, so without this two
  // would exist at once.
  Quit();
  ++platform.seed;  // a real device never draws the same numbers twice
  Start();
}

void TestDevice::OverrideSettings(std::string_view file, std::string_view json) const {
  folder.Write(fmt::format("settings/{}.json", file), json);
}

void TestDevice::AddAsset(std::string_view path, std::string_view content) const {
  folder.Write(fmt::format("assets/{}", path), content);
}

}  // namespace Testing
