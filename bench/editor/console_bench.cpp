/*
 * Times single frames of the console screen while it holds 50,000 messages. Each run of a
 * benchmark builds one FullConsole outside the timed loop, and Console50000 then calls the given
 * frame function with a count rising from 0, from which that function derives its scroll
 * direction, message or filter.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/platform/display.h"
#include "support/editor/console_screen.h"
#include "support/engine/test_device.h"

namespace {

using namespace Engine;
using Tarnic::InGame::Editor::Console::LogSystem;

constexpr int kEntries = 50'000;

/// The open console, holding a long session's messages with their traces.
struct FullConsole : Testing::TestDevice {
  FullConsole() {
    config.isStaffProgram = true;
    Restart();
    rows = Testing::OpenConsoleScreen().Find("LogRows")->Get<ScrollView>();
    console = LogSystem::GetInstance();
    console->SetRoutineDelay(0);
    for (int i = 0; i < 10; ++i) trace += "Vantoly::CrowdController::SpawnCrowdBehaviours\n";
    for (int i = 0; i < kEntries; ++i) Say(i);
    RunSeconds(1.1);
  }

  void Say(int number) const {
    console->HandleLog(fmt::format("Visitor {} paid at the gate and walks to the lions", number), trace, LogType::Log);
  }

  Ref<ScrollView> rows;
  Ref<LogSystem> console;
  std::string trace;
};

template <class Frame>
void Console50000(benchmark::State& state, Frame frame) {
  FullConsole screen;
  int count = 0;
  for (auto _ : state) frame(screen, count++);
  state.counters["rows"] = screen.console->GetDisplayedLogsIntCount();
}

/// A fast scroll of two rows a frame, which turns round before either end.
void Scroll(FullConsole& screen, int count) {
  // kEntries / 4 is 12,500 frames, which at two rows each make 25,000 rows or half the list:
  // frames 0 to 12,499 go one way, 12,500 to 24,999 back.
  screen.rows->ScrollByWheel(count / (kEntries / 4) % 2 == 0 ? -104 : 104);
  screen.RunFrames();
}

void ScrollAndDraw(FullConsole& screen, int count) {
  Scroll(screen, count);
  GetDisplay().DrawLiveFrame();
}

void ScrollAndDrain(FullConsole& screen, int count) {
  screen.Say(count);
  Scroll(screen, count);
}

void Filter(FullConsole& screen, int count) {
  // The text differs from the last frame's, so each frame has a new filter to apply. Apart from
  // case, "VISITOR 12" occurs in 1 + 10 + 100 + 1,000 = 1,111 of the first 50,000 messages,
  // "zebra" in none.
  screen.console->viewRefs.filterText->SetText(count % 2 == 0 ? "VISITOR 12" : "zebra");
  screen.RunFrames();
}

BENCHMARK_CAPTURE(Console50000, ScrollingFrame, Scroll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Console50000, ScrollingFrameDrawn, ScrollAndDraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Console50000, ScrollingFrameWithDrain, ScrollAndDrain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Console50000, FrameWithNewFilter, Filter)->Unit(benchmark::kMillisecond);

}  // namespace
