#include <benchmark/benchmark.h>

#include "analytics/analytics_service.h"
#include "framework/services/services_manager.h"
#include "game/economy/currency_controller.h"
#include "game/park/game_controller.h"
#include "playtest/targets.h"
#include "reporting/tarnalytics/events_controllers.h"
#include "support/backend/test_backend.h"
#include "support/e2e/running_game.h"
#include "support/frame_times.h"

namespace Vantoly {
namespace {

using Tarnic::Analytics::AnalyticsService;
using Tarnic::DataCacheLocalNS::DataCacheLocal;
using Tarnic::Tarnalytics::TarnalyticsEventsController;

/// How the back end treats the game while the batches wait.
enum class Server { Down, Failing, Up };

/// The whole game with its back end, just past the tutorial.
class ReportingGame : public Testing::TestDevice, public Testing::RunningGame {
 public:
  ReportingGame() : RunningGame(static_cast<TestDevice&>(*this)) {
    Launch();
    Play("start");
  }
  ~ReportingGame() override { Quit(); }

  static void SendEvent() { GetService<AnalyticsService>()->SendEvent("FEATURE_UPGRADE", 1, {{"level", 12}}); }

  /// Starts again, without a token, on a save with that many full batches.
  void RelaunchWithBatches(int count) {
    TarnalyticsEventsController::EventsBatch batch;
    GetService<AnalyticsService>()->OnEvent.Add(&Runtime::Current(), [&](const auto& event) {
      if (batch.Count() == 0) batch.itemsToBatch.assign(61, Tarnic::Tarnalytics::Models::AnalyticsEvent(event));
    });
    SendEvent();
    backend.SetFault("/oauth2", Testing::Fault::Refused);
    Restart();

    using Tarnic::DataCacheLocalNS::Cache;
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) {
      batch.id = ids.emplace_back(Guid::New().ToDigits());
      DataCacheLocal::SetStringInFileStatic(batch.id, ToJsonText(Cache<decltype(batch)>{batch}));
    }
    DataCacheLocal::SetStringInFileStatic("BatchManager_batches_TarnalyticsUserEventsBatches",
                                          ToJsonText(Cache<decltype(ids)>{ids}));
    Launch();
    Play("start");
  }

  Testing::TestBackend backend{*this};
};

/// Through the hub, every context setter, the vendors' bridges and into a stored batch.
void SendAnalyticsEvent(benchmark::State& state) {
  ReportingGame game;
  for ([[maybe_unused]] auto iteration : state) ReportingGame::SendEvent();
}
BENCHMARK(SendAnalyticsEvent)->Iterations(61 * 20)->Unit(benchmark::kMillisecond);

/// The argument is a `Server`. The hold lasts through two timed flushes.
void HoldUpgradeWithBatchesWaiting(benchmark::State& state) {
  const auto server = static_cast<Server>(state.range());
  ReportingGame game;
  game.RelaunchWithBatches(1000);
  GameController::Instance()->CurrencyController().Gain(Money::Pow(10, 200));
  game.player.WaitAndTap("OpenBuses");
  game.Play("wait 1");
  if (server != Server::Down) game.backend.ClearFaults();
  if (server == Server::Failing) game.backend.SetFault("user_event", Testing::Fault::ServerError);

  const int levelBefore = game.State()["levels"]["capacity"].AsInt();
  game.Press(Playtest::FindTarget("UpgradeCapacity").value());
  auto times = Bench::FrameTimes::OfMainThread();
  for ([[maybe_unused]] auto iteration : state) times.Time(game.platform, [&] { game.RunFrames(); });
  times.Report(state);
  state.counters["upgrades"] = game.State()["levels"]["capacity"].AsInt() - levelBefore;
  state.counters["requests"] = static_cast<double>(game.backend.Requests("user_event").size());
}
BENCHMARK(HoldUpgradeWithBatchesWaiting)->DenseRange(0, 2)->Iterations(11 * 60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantoly
