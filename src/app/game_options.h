#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace CLI {
class App;
}

namespace Vantoly {

/// The command-line options that every program which runs the game takes.
struct GameOptions {
  std::filesystem::path dataDir;
  std::vector<std::filesystem::path> settingsDirs;
  std::optional<glm::ivec2> size;

  void AddTo(CLI::App& commandLine);
  [[nodiscard]] Engine::RuntimeConfig ToConfig(bool isStaffProgram) const;
};

/// Reads the command line, then answers what `run` does. Whatever goes wrong becomes one line and a non-zero status.
/// When `run` itself fails, `alsoShow`, if given, receives the error too, for a user who reads no standard error.
[[nodiscard]] int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& run,
                             const std::function<void(const std::exception&)>& alsoShow = {});

}  // namespace Vantoly
