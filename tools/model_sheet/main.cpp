/*
 * Turns the command line into one contact sheet, drawn inside a running engine and written as a
 * PNG; a failure there is printed to standard error and gives exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/core/runtime.h"
#include "engine/platform/virtual_platform.h"
#include "model_sheet/model_sheet.h"

int main(int argc, char** argv) {
  std::vector<std::string> patterns{"*"};
  std::filesystem::path file = "models.png";
  ModelSheet::Options options;
  bool enclosures = false;

  CLI::App app("Draws models, as the park's camera sees them, on a labelled contact sheet.");
  // Comes before the options, as each one takes over these defaults when it is added. The help
  // then shows the values set above.
  app.option_defaults()->always_capture_default();
  app.add_option("models", patterns, "Names, or patterns such as 'tree*'");
  app.add_option("-o,--out", file, "The PNG file to write");
  app.add_option("--cell", options.cellPixels, "The side of a cell, in pixels")->check(CLI::Range(64, 2048));
  app.add_option("--columns", options.columns, "Cells in a row")->check(CLI::Range(1, 32));
  app.add_option("--turn", options.turnDegrees, "Degrees to turn each model by; 180 shows its front");
  app.add_flag("--walk", options.walking, "Show each model in mid-stride");
  app.add_flag("--enclosures", enclosures, "Show every enclosure at its first and last tier instead of models");
  // Returns from main by itself, for --help as well as for bad arguments.
  CLI11_PARSE(app, argc, argv);

  try {
    // Locals go in reverse order, so the runtime ends before its platform, and the printer
    // outlasts both.
    const Engine::LogListener printer(Engine::PrintToStandardError);
    Engine::VirtualPlatform platform;
    const Engine::Runtime runtime(platform, {});
    // With --enclosures the patterns are not looked at, so one that matches nothing does not fail.
    const Engine::Image sheet = enclosures ? ModelSheet::DrawEnclosures(platform, options)
                                           : ModelSheet::Draw(platform, ModelSheet::MatchingModels(patterns), options);
    Engine::WritePng(sheet, file);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
