#include "app/desktop_program.h"

#include <CLI/CLI.hpp>

#include "app/game_options.h"
#include "app/game_session.h"
#include "engine/graphics/image.h"
#include "engine/io/assets.h"
#include "engine/io/folder_lock.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/display.h"
#include "engine/platform/message_box.h"

namespace Vantoly {
namespace {

using namespace Engine;

constexpr int kIconPixels = 128;

/// Started from the desktop's menu, the game has no terminal to say why it stops in, and its window is gone by then.
/// A player who has opened it twice is told what to do about it.
void ShowWhyItStopped(const std::exception& error) {
  if (dynamic_cast<const FolderInUseError*>(&error) != nullptr) {
    ShowErrorBox("Vantoly is running already",
                 std::string(error.what()) + "\n\nClose the other Vantoly window first, then start Vantoly again.");
  } else {
    ShowErrorBox("Vantoly stopped", error.what());
  }
}

int Play(const GameOptions& options, const Edition& edition) {
  const RuntimeConfig config = options.ToConfig(edition.installStaffTools != nullptr);
  const LogListener printer(PrintToStandardError);
  DesktopPlatform platform(config.productName, options.size);
  Runtime runtime(platform, config);
  GetDisplay().ShowIn(platform.GetWindow());
  platform.GetWindow().SetIcon(RasteriseSvg(Assets::ReadBytes("icons/window_icon.svg"), kIconPixels, kIconPixels));

  if (edition.installStaffTools) edition.installStaffTools();
  const GameSession session;
  runtime.Run();
  session.ThrowIfFailed();
  return 0;
}

}  // namespace

int RunOnDesktop(const Edition& edition, int argc, char** argv) {
  CLI::App commandLine("Vantoly, an idle animal-park game.", edition.programName);
  GameOptions options;
  options.AddTo(commandLine);
  return RunProgram(commandLine, argc, argv, [&] { return Play(options, edition); }, ShowWhyItStopped);
}

}  // namespace Vantoly
