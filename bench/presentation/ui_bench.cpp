/*
 * Measures a long list screen by stages. Ui builds a ListScreen ahead of the timed loop and passes
 * it to one of the small functions with a count that starts at 1. Idle and ChangeText run frames,
 * ListStill and ListScrolling only refill the draw list, and Draw only draws.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/graphics/overlay.h"
#include "engine/platform/display.h"
#include "presentation/theme/theme.h"
#include "support/engine/test_device.h"

namespace {

using namespace Engine;
using namespace Tarnic::Theme;

/// A panel that fills the screen, with a list as long as the game's longest.
struct ListScreen : Testing::TestDevice {
  ListScreen() {
    view = AddScrollView(AddPanel(AddCanvas("Screen"), "Panel").Stretch(kGap), "List").Stretch(kMargin);
    for (int i = 0; i < 22; ++i) {
      const auto card = AddCard(view->Content(), "Row").Row(kGap, kGap);
      AddIcon(AddWell(card, "Portrait").Size(68, 68), "paw");
      const auto middle = AddColumn(card, "Middle").Flex();
      // Overwritten by each row, so it ends as the last row's name, which ChangeText edits.
      label = AddText(middle, "Name", "Flamingos");
      AddProgressBar(middle, "Progress")->SetValue(0.5f);
      AddButton(card, "Buy", "12.3k", Tone::Green, "coin");
    }
    RunFrames(2);
  }

  void FillDrawList() {
    // The list is reused; without this, the triangles of earlier calls would stay in it.
    list.Clear();
    Slot<Overlay>().drawing.Raise(list);
  }

  Ref<ScrollView> view;
  Ref<Label> label;
  DrawList list;
};

template <class Frame>
void Ui(benchmark::State& state, Frame frame) {
  ListScreen screen;
  int count = 0;
  for (auto _ : state) frame(screen, ++count);
  // Idle, ChangeText and Draw do not fill the list, so it is filled here for the counters, which
  // describe the screen as the last iteration left it.
  screen.FillDrawList();
  state.counters["batches"] = static_cast<double>(screen.list.Batches().size());
  state.counters["triangles"] = static_cast<double>(screen.list.Indices().size()) / 3;
}

void Idle(ListScreen& screen, int /*count*/) { screen.RunFrames(); }

void ChangeText(ListScreen& screen, int count) {
  screen.label->SetText(std::to_string(count));
  screen.RunFrames();
}

void ListStill(ListScreen& screen, int /*count*/) { screen.FillDrawList(); }

void ListScrolling(ListScreen& screen, int count) {
  // Offsets run from 1 to 499, then from 0 again, so each call finds the content moved.
  screen.view->Content()->SetAnchoredPosition({0, count % 500});
  screen.FillDrawList();
}

void Draw(ListScreen& /*screen*/, int /*count*/) { GetDisplay().DrawLiveFrame(); }

BENCHMARK_CAPTURE(Ui, IdleFrame, Idle)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Ui, FrameWithNewText, ChangeText)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Ui, TrianglesWhenStill, ListStill)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Ui, TrianglesWhenScrolling, ListScrolling)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Ui, DrawnFrame, Draw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
