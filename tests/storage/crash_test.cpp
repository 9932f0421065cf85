#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/data/random.h"
#include "support/storage/storage_test.h"

namespace Tarnic::DataCacheLocalNS {
namespace {

constexpr std::array kFileKeys = {"a", "b", "c"};

/// Large, and different throughout for each generation, so that a torn write shows.
std::string TextOf(int generation) {
  std::string text;
  while (text.size() < 200'000) text += std::to_string(generation) + ";";
  return text;
}

class StoreCrash : public Testing::StorageTest {
 protected:
  /// Saves one generation after another, and reports each once it is on disk.
  [[noreturn]] void WriteUntilKilled(int reports) {
    Relaunch();
    for (int generation = store->GetInt("level") + 1;; ++generation) {
      store->SetInt("level", generation);
      store->SetLong("money", -generation);
      for (const char* key : kFileKeys) store->SetStringInFile(key, TextOf(generation));
      RunSeconds(0.6);
      if (write(reports, &generation, sizeof generation) < 0) _exit(1);
    }
  }

  /// Lets a child process write, kills it that far into a round of its writes, and answers the last generation it
  /// saved.
  int KillWriterAt(double fraction) {
    using Stopwatch = std::chrono::steady_clock;
    Quit();  // no thread or lock of ours may cross the fork
    std::array<int, 2> reports{};
    if (pipe(reports.data()) != 0) throw std::runtime_error("No pipe.");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("No child process.");
    if (child == 0) {
      close(reports[0]);
      [&]() noexcept { WriteUntilKilled(reports[1]); }();
    }
    close(reports[1]);

    int saved = 0;
    const auto readReport = [&] { return read(reports[0], &saved, sizeof saved) > 0; };
    EXPECT_TRUE(readReport());
    const auto roundStart = Stopwatch::now();
    EXPECT_TRUE(readReport());
    const auto moment = Stopwatch::now() + (Stopwatch::now() - roundStart) * fraction;
    while (Stopwatch::now() < moment) continue;

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (readReport()) continue;
    close(reports[0]);
    return saved;
  }
};

TEST_F(StoreCrash, AKillAtAnyMomentLeavesEveryKeyOldOrNew) {
  Random random(1);
  for (int round = 0; round < 25; ++round) {
    const int saved = KillWriterAt(random.NextDouble());
    Relaunch();

    const int level = store->GetInt("level");
    ASSERT_THAT(level, testing::AnyOf(saved, saved + 1));
    ASSERT_EQ(store->GetLong("money"), -level) << "preferences written together must land together";
    for (const char* key : kFileKeys) {
      const auto text = store->GetStringFromFile(key);
      ASSERT_TRUE(text == TextOf(saved) || text == TextOf(saved + 1)) << key;
    }
    for (const auto& file : std::filesystem::directory_iterator(config.dataDir / "DataCacheLocal")) {
      ASSERT_THAT(file.path().filename().string(), testing::AnyOf("a", "b", "c", "DataCache_Keys"));
    }
  }
}

}  // namespace
}  // namespace Tarnic::DataCacheLocalNS
