/*
 * Lets a DesktopNotifier run a small shell script and reads back, through a named pipe, the
 * arguments it was given.
 */
#include "sdk/notifications/desktop_notifier.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/engine/temp_dir.h"

namespace Sdk {
namespace {

TEST(DesktopNotifierThreads, HandsDueTextsOverVerbatimAndEndsWithoutWaitingForLaterOnes) {
  const Testing::TempDir folder;
  const std::filesystem::path program = folder.Path() / "notify";
  const std::filesystem::path pipe = folder.Path() / "notify.out";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Here "$0.out" is the path of the pipe, and reading it waits until the script has written.
  std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.out\"\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);

  // The first text does not fall due here, so the destructor must not wait for it.
  const DesktopNotifier notifier(program, "Park",
                                 {{.title = "In the year 9000", .fireUnixMilliseconds = 221'845'392'000'000},
                                  {.title = "--help", .text = "$(id); 'hay'", .fireUnixMilliseconds = 1}});

  std::ifstream shown(pipe);
  // The "--" keeps a title such as "--help" from being read as an option, and $(id) arrives
  // unexpanded.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(shown), {}), "--app-name=Park\n--\n--help\n$(id); 'hay'\n");
}

}  // namespace
}  // namespace Sdk
