/*
 * Tests how the log console captures, queues, filters and shows messages. Say hands a message
 * straight to the console, while Log::Info goes through the engine's log; either way it waits
 * until the console drains its queue, then gets an index and, if the filters let it through, a
 * row. LogSystemTest opens the screen and turns the time stamps off so that rows can be compared
 * exactly. It reads the rows and counters back from their labels.
 */
#include <fmt/format.h>

#include <array>
#include <atomic>
#include <thread>

#include "engine/core/time.h"
#include "support/editor/console_test.h"

namespace Testing {

/// Outside the unnamed namespace, so that the program exports it.
[[gnu::noinline]] void FeedTheLions() {
  // With another call after it, this one cannot become a tail call, which would drop the function
  // from the trace.
  Log::Info("Feeding time");
  Log::Info("Fed");
}

namespace {

using namespace ::testing;
using namespace Tarnic::InGame::Editor;
using CapturedEntry = Console::LogEntry;

TEST_F(ConsoleTest, KeepsTheTraceInTheShortFormOnlyBelowSixtyCharacters) {
  const std::string trace = "A\nB\n";
  std::string message;
  // Gives 54 characters in 108 bytes. With a line break and the 4 characters of the trace that
  // makes 59, so the short form keeps the trace; the added "!" makes it 60 and the trace goes.
  // Counting bytes would drop it in both cases. A trace without a line break, as in the second
  // case, is not shown at all.
  for (int i = 0; i < 54; ++i) message += "é";
  const struct {
    std::string message, trace, description, shortDescription;
  } cases[] = {{"Hello", "", "Hello", "Hello"},
               {"Hello", "one line", "Hello", "Hello"},
               {message, trace, message + "\nA\nB", message + "\nA\nB\n"},
               {message + "!", trace, message + "!\nA\nB", message + "!"}};
  for (const auto& c : cases) {
    const auto entry = CapturedEntry::Capture(c.message, c.trace, LogType::Log);
    EXPECT_EQ(entry.GetLogDescription(), c.description);
    EXPECT_EQ(entry.GetLogShortDescription(), c.shortDescription);
  }
}

TEST_F(ConsoleTest, RemovesItselfOutsideTheStaffProgram) {
  // The fixture's constructor has switched the flag on and started the program, so it takes a
  // second Restart. Console() must not be used from here on.
  config.isStaffProgram = false;
  Restart();
  Open();
  EXPECT_FALSE(LogSystem::GetInstance());
  EXPECT_EQ(screen->Find("LogSystem"), nullptr);
}

class LogSystemTest : public ConsoleTest {
 protected:
  LogSystemTest() {
    Open();
    Console().showTime = false;
  }

  /// "index text" of each row that there is a cell for, with a star on the striped ones.
  [[nodiscard]] std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const auto* row : Named("LogRows").GetAllInChildren<Console::LogTemplate>()) {
      const bool isStriped = row->GetBackground()->GetColor() == Tool::kStripe;
      rows.push_back(row->GetIndex()->Text() + " " + row->GetDescription()->Text() + (isStriped ? "*" : ""));
    }
    return rows;
  }
  [[nodiscard]] std::string Counters() const {
    // The order is info, warning, error, taken from the first label of each button.
    return TextsOf("FilterLog")[0] + " " + TextsOf("FilterWarning")[0] + " " + TextsOf("FilterError")[0];
  }
};

TEST_F(LogSystemTest, TracesNameTheCallerFirst) {
  FeedTheLions();
  Drain();
  EXPECT_THAT(Console().GetDisplayedLog(0).longDescription, StartsWith("Feeding time\nTesting::FeedTheLions\n"));
}

TEST_F(LogSystemTest, MessagesWaitWhilePausedOrFrozen) {
  TapOn("PauseLogs");
  Say("first");
  // Long enough for several drains, so empty rows mean that the pause held and not that the
  // message is merely late.
  RunSeconds(3);
  EXPECT_THAT(Rows(), IsEmpty());
  TapOn("PauseLogs");
  Drain();
  EXPECT_THAT(Rows(), ElementsAre("0 first*"));

  // The drain goes by game time, so a scale of zero holds messages back just as the pause button
  // does.
  Time::SetScale(0);
  Say("second");
  RunSeconds(3);
  EXPECT_THAT(Rows(), SizeIs(1));
  Time::SetScale(1);
  Drain();
  EXPECT_THAT(Rows(), ElementsAre("0 first*", "1 second"));
}

TEST_F(LogSystemTest, TypeButtonsCountAndHideTheirRows) {
  Say("a", LogType::Warning);
  Say("b");
  Say("c", LogType::Exception);
  // A type outside the enumeration is shown by its number and goes with the errors: the error
  // count of 2 is c and d, and FilterError hides both.
  Say("d", static_cast<LogType>(9));
  Drain();
  EXPECT_EQ(Console().GetDisplayedLog(3).logType, "9");

  TapOn("FilterWarning");
  // The number belongs to the message, the stripe to the place in the list: with a hidden, b comes
  // first and is striped although its index is 1.
  EXPECT_THAT(Rows(), ElementsAre("1 b*", "2 c", "3 d*"));
  TapOn("FilterError");
  EXPECT_THAT(Rows(), ElementsAre("1 b*"));
  EXPECT_EQ(Counters(), "1 1 2");

  // Adds 998 messages to b, which makes 999, the highest count that is written out.
  for (int i = 1; i < 999; ++i) Say("more");
  Drain();
  EXPECT_EQ(Counters(), "999 1 2");
  Say("one too many");
  Drain();
  EXPECT_EQ(Counters(), "999+ 1 2");
}

TEST_F(LogSystemTest, TheTextFilterIgnoresCaseAndIsASnapshot) {
  Say("a zèbra");
  Say("a lion");
  // Sixty characters are too long for the trace to be in the short form, so this row can match
  // only through the full description.
  Console().HandleLog(std::string(60, 'x'), "Zèbra::Run\n", LogType::Log);
  Drain();
  TypeInto("LogFilter", "ZÈBRA");
  EXPECT_THAT(Rows(), ElementsAre("0 a zèbra*", StartsWith("2 xxx")));

  // The text filter is applied when it is entered. A later message stays out, even if it matches,
  // until FilterText runs again.
  Say("a late zèbra");
  Drain();
  EXPECT_THAT(Rows(), SizeIs(2));
  Console().FilterText();
  EXPECT_THAT(Rows(), SizeIs(3));

  TapOn("ResetLogFilter");
  EXPECT_THAT(Rows(), SizeIs(4));
  EXPECT_FALSE(IsShown("ResetLogFilter"));
}

TEST_F(LogSystemTest, ADrainLeavesTheReaderWhereTheyAre) {
  for (int i = 0; i < 200; ++i) Say("row");
  Drain();
  Drag({270, 100}, {270, 850});
  // Waits for the scrolling to come to rest, so that a change in the rows can come only from the
  // new message.
  RunSeconds(4);
  const auto rows = Rows();
  // Cells exist for just a part of the 200 rows, and the first row must be out of sight or the
  // drag has not scrolled.
  ASSERT_THAT(rows, AllOf(SizeIs(Lt(40)), Not(Contains("0 row*"))));

  Say("new");
  Drain();
  EXPECT_THAT(Rows(), UnorderedElementsAreArray(rows));
}

TEST_F(LogSystemTest, RowsSpanTheConsoleAndKeepTheirHeightOnceTheScreenHasTurned) {
  const auto rowToBar = [] {
    // Sizes are compared with the filter bar's, because the turn can change the scale of the whole
    // screen.
    const auto sizeOf = [](std::string_view name) { return Shown(name).Get<UiRect>()->ScreenBounds().Size(); };
    return sizeOf("LogRow0") / sizeOf("FilterBar");
  };
  Say("one");
  Drain();
  const Vec2 portrait = rowToBar();
  EXPECT_NEAR(portrait.x, 1, 0.01);

  platform.screen = ScreenFacts::OfSize({1280, 720});
  RunFrames(2);
  Say("two");
  Drain();
  EXPECT_NEAR(rowToBar().x, 1, 0.01);
  EXPECT_NEAR(rowToBar().y, portrait.y, 0.01);
}

TEST_F(LogSystemTest, ARowOpensItsLinesForCopying) {
  Console().showTime = true;
  Say("other");
  Say("one\n\nthree", LogType::Assert);
  Drain();
  TapOn("LogRow1");
  // The blank line in the middle must survive as a line of its own. The time stamp is matched by
  // its form, since its value varies.
  EXPECT_THAT(TextsOf("DetailLines"), ElementsAre(MatchesRegex(R"(\[../../.... ..:..:..\] one)"), "", "three"));
  // The detail view covers the list, so rows cannot be tapped through it.
  EXPECT_FALSE(CanTap("LogRow0"));

  TapOn("CopyLog");
  EXPECT_THAT(platform.clipboard, EndsWith("] one\n\nthree"));
  EXPECT_TRUE(IsShown("LogCopied"));
  RunSeconds(2.1);
  EXPECT_FALSE(IsShown("LogCopied"));

  TapOn("BackToConsole");
  TapOn("LogRow0");
  EXPECT_THAT(TextsOf("DetailLines"), ElementsAre(EndsWith("other")));
}

TEST_F(LogSystemTest, ClearingAsksFirstAndSparesTheQueue) {
  TapOn("ClearLogs");
  TapOn("ShareLogs");
  // With no messages, neither button opens its question.
  EXPECT_FALSE(IsShown("ClearLogsRequest") || IsShown("ShareLogsRequest"));

  Say("old");
  Drain();
  TapOn("PauseLogs");
  TapOn("ClearLogs");
  TapOn("CancelClearLogs");
  // Said while paused, so it is still in the queue when the list is cleared and has to outlive
  // that. Row 0 is opened next, to show that clearing also closes the detail view.
  Say("queued");
  TapOn("LogRow0");
  TapOn("ClearLogs");
  TapOn("ConfirmClearLogs");
  EXPECT_FALSE(IsShown("LogDetail"));
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_EQ(Counters(), "0 0 0");

  TapOn("PauseLogs");
  Drain();
  // The numbering starts again at 0 after clearing.
  EXPECT_THAT(Rows(), ElementsAre("0 queued*"));
}

using LogSystemThreads = LogSystemTest;

TEST_F(LogSystemThreads, EightThreadsLoseNothingAndKeepTheirOrder) {
  constexpr int kThreads = 8;
  constexpr int kEach = 250;
  Console().SetRoutineDelay(0);
  // Gives a wait that began under the old delay time to end before the threads start.
  Drain();

  // Declared before the threads, whose destructors join them, so it outlives the references they
  // hold. The main thread runs frames while the count is above zero, which makes drains and new
  // messages overlap.
  std::atomic<int> running = kThreads;
  std::vector<std::jthread> threads;
  threads.reserve(kThreads);
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([thread, &running] {
      for (int i = 0; i < kEach; ++i) Log::Info(fmt::format("{} {}.", thread, i));
      --running;
    });
  }
  while (running > 0) RunFrames();
  // A message logged just before the last countdown may still be queued.
  RunFrames(2);

  ASSERT_EQ(Console().GetDisplayedLogsIntCount(), kThreads * kEach);
  std::array<int, kThreads> next{};
  for (int i = 0; i < kThreads * kEach; ++i) {
    const auto& row = Console().GetDisplayedLog(i);
    // Reads a single digit, so the number of threads must not exceed ten.
    const int thread = row.longDescription[0] - '0';
    ASSERT_EQ(row.id, i);
    // Threads may interleave freely, but each one's own messages must come in order. The dot ends
    // the number, so that "1 2." does not match "1 25.".
    ASSERT_THAT(row.longDescription, StartsWith(fmt::format("{} {}.", thread, next.at(thread)++)));
  }
}

}  // namespace
}  // namespace Testing
