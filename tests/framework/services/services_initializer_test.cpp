/*
 * Runs the service start-up against probes whose behaviour each test scripts. A test writes plans
 * into a shared journal and starts the services; each probe reads its plan by letter and records
 * its starts and resets there, so the strings of letters show the order. A plan must be written
 * before its probe starts, since the probe copies it on entry. The tests then compare these
 * records with the status, the logged errors, the events and the reported analytics.
 */
#include "framework/services/services_initializer.h"

#include "engine/core/waits.h"
#include "engine/scene/scene_manager.h"
#include "framework/services/services_initializer_settings.h"
#include "framework/services/services_manager_events.h"
#include "support/framework/services_test.h"

namespace Probes {

using namespace Tarnic;
using Response = ServiceInitializationResponse;

/// How a probe's next initialisation goes.
struct Plan {
  double seconds = 0;
  Response response = Response::Success;
  bool throws = false;
  // With 0 a probe that never waits still succeeds, and with -1 a start of 12 seconds is not cut
  // off.
  int timeoutSeconds = 10;
  ServiceTypeList dependencies;
};

// It lives outside the probes, so plans can be written before any service exists and records last
// through resets.
struct Journal {
  std::map<char, Plan> plans;
  std::string starts;
  std::string resets;
};

class Probe : public Service, public IServiceWithDependencies, public IServiceTimeoutOverride {
 public:
  explicit Probe(char letter) : _letter(letter) {}

  Task<Response> AsyncInit() override {
    // The plan is copied because the coroutine may be suspended while a test writes the plan for
    // the next attempt. Through a reference, an old attempt would answer with the new plan.
    const Plan plan = CurrentPlan();
    // The letter is noted before any wait, so the record shows the order of starting, not of
    // finishing.
    Slot<Journal>().starts += _letter;
    if (plan.seconds > 0) co_await RealSeconds(plan.seconds);
    if (plan.throws) throw std::runtime_error("boom");
    co_return plan.response;
  }
  void ResetService() override { Slot<Journal>().resets += _letter; }
  ServiceTypeList GetDependencyClasses() const override { return CurrentPlan().dependencies; }
  int InitTimeoutDelay() const override { return CurrentPlan().timeoutSeconds; }

 private:
  // The lookup adds a default plan for a letter that has none, so a probe without a script
  // succeeds at once.
  const Plan& CurrentPlan() const { return Slot<Journal>().plans[_letter]; }

  char _letter;
};

// clang-format off
struct A : Probe { A() : Probe('A') {} };
struct B : Probe { B() : Probe('B') {} };
struct C : Probe { C() : Probe('C') {} };
struct D : Probe { D() : Probe('D') {} };
// clang-format on

}  // namespace Probes

// clang-format off
namespace Tarnic::Analytics { struct AdjustProvider : Probes::Probe { AdjustProvider() : Probe('!') {} }; }
namespace Tarnic::GDPR { struct GDPRManager : Probes::Probe { GDPRManager() : Probe('G') {} }; }
// clang-format on

namespace Probes {
namespace {

using enum ServicesLocatorStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class StartUp : public Testing::ServicesTest {
 protected:
  // The reference allows a test to change single fields or replace the whole plan.
  static Plan& PlanOf(char letter) { return Slot<Journal>().plans[letter]; }
  static const std::string& Starts() { return Slot<Journal>().starts; }
  static ServicesInitializer& Initializer() { return *ServicesInitializer::Instance(); }
  static ServicesInitializerSettings& Settings() { return *ServicesInitializerSettings::Instance(); }
  static void PlaceInitializer() { SceneObject::Create("Initializer").Add<ServicesInitializer>(); }
};

// Counts how often an event reaches it, which shows both lost and doubled calls.
struct Counter : Owner {
  void Count() { ++calls; }
  int calls = 0;
};

TEST_F(StartUp, StartsTheAttributionBridgeFirstAndEveryServiceAfterItsDependencies) {
  PlanOf('A').dependencies = {typeid(C)};
  PlanOf('!').dependencies = {typeid(D)};
  PlanOf('C').seconds = 0.2;
  Counter progress;
  ServicesManagerEvents::OnServicesInitProgress().Add(&progress, &Counter::Count);
  // The same handler is added twice on purpose and must be called only once per step.
  ServicesManagerEvents::OnServicesInitProgress().Add(&progress, &Counter::Count);

  const auto run = BeginStartingServices<A, B, C, D, Analytics::AdjustProvider>();
  // D comes first only because the bridge needs it. A waits for C, and B, though free of
  // dependencies, does not start while C is still busy.
  EXPECT_EQ(Starts(), "D!C");
  // Three of six services are done: the main thread executor, D and the bridge.
  EXPECT_FLOAT_EQ(ServicesManager::Instance().InitProgress(), 0.5f);
  EXPECT_TRUE(GetService<D>()) << "a service can be had while the others still start";
  EXPECT_FALSE(TryGetService<C>());

  // A second call during a run joins it. Both waits end with the same result, and no letter
  // appears twice in the record.
  const auto joined = Initializer().InitializeServices();
  EXPECT_EQ(Await(run), INITIALIZED);
  EXPECT_EQ(Await(joined), INITIALIZED);
  EXPECT_EQ(Starts(), "D!CAB");
  // One call for each of the six services; the double subscription would otherwise give 12.
  EXPECT_EQ(progress.calls, 6);
}

TEST_F(StartUp, AFailureHoldsBackOnlyItsDependents) {
  PlanOf('A').throws = true;
  PlanOf('B').dependencies = {typeid(A)};
  // The manager is not registered in this test, so D can never start and is listed as pending,
  // like B behind the failed A.
  PlanOf('D').dependencies = {typeid(GDPR::GDPRManager)};

  // The run still counts as initialized, because failing as a whole has to be switched on in the
  // settings.
  EXPECT_EQ((StartServices<A, B, C, D>()), INITIALIZED);
  EXPECT_EQ(Starts(), "AC");
  EXPECT_EQ(ServicesInitializer::GetInitializationError(),
            "\nFailed services : \nProbes.A : boom\n\nPending services : \nProbes.B\nProbes.D\n");
  EXPECT_THAT(log.TakeErrors(), Contains("[ServicesManager] Service had an uncaught error: Probes.A - boom"));
  EXPECT_EQ(log.Count("Could not find the type Tarnic.GDPR.GDPRManager"), 2);

  EXPECT_FALSE(GetService<A>());
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("[ServicesManager] Failed to get service 'Probes.A', it's not initialized yet!"));
  // Asking for an unregistered type also logs the list of known services, which helps to spot a
  // missing entry.
  EXPECT_FALSE(GetService<GDPR::GDPRManager>());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("is not a service."), HasSubstr("\nProbes.A\nProbes.B"),
                                            HasSubstr("not initialized yet!")));
}

TEST_F(StartUp, LeavesACycleUnstarted) {
  PlanOf('A').dependencies = {typeid(B)};
  PlanOf('B').dependencies = {typeid(A)};
  // A service that names itself is the smallest cycle and must be left out just like the pair A
  // and B.
  PlanOf('C').dependencies = {typeid(C)};

  StartServices<A, B, C, D>();
  EXPECT_EQ(Starts(), "D");
  EXPECT_EQ(StatusOf<A>(), ServiceStatus::NOT_STARTED);
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Probes.A -> Probes.B -> Probes.A")));
}

TEST_F(StartUp, TimesOutByEachServicesOwnLimit) {
  PlanOf('A') = {.timeoutSeconds = 0};
  // B would succeed after 2 seconds, but its limit ends the wait after 1, and the answer that
  // comes later must not change the result.
  PlanOf('B') = {.seconds = 2, .timeoutSeconds = 1};
  PlanOf('C') = {.seconds = 12, .timeoutSeconds = -1};

  StartServices<A, B, C>();
  EXPECT_EQ(ResponseOf<A>(), Response::Success);
  EXPECT_EQ(ResponseOf<B>(), Response::Timeout) << "its late answer is dropped";
  EXPECT_EQ(ResponseOf<C>(), Response::Success);
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Init timed out for service of type Probes.B after $1 seconds.")));
}

TEST_F(StartUp, TimeInTheBackgroundDoesNotCountTowardsATimeOut) {
  PlanOf('A') = {.seconds = 61, .timeoutSeconds = 2};
  PlanOf('B') = {.seconds = 3, .timeoutSeconds = 2};
  const auto startUp = BeginStartingServices<A, B>();
  // The minute away falls into A's wait, so only about 1 of its 61 seconds counts against the
  // limit of 2. B then runs for 3 seconds in the foreground and does time out.
  StayAway(60);

  Await(startUp);
  EXPECT_EQ(ResponseOf<A>(), Response::Success);
  EXPECT_EQ(ResponseOf<B>(), Response::Timeout);
  EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("Probes.B")));
}

TEST_F(StartUp, AFailedRunStaysFailedUntilAResetRetriesWhatDidNotSucceed) {
  Settings().failIfOneServiceFails = true;
  PlanOf('B') = {.seconds = 2, .response = Response::Failure, .timeoutSeconds = 1};
  PlanOf('C').dependencies = {typeid(B)};
  Counter failures, successes, sessions;
  ServicesManagerEvents::OnServicesInitialized().Add(&successes, &Counter::Count);
  ServicesManagerEvents::OnForceNewSession().Add(&sessions, &Counter::Count);

  EXPECT_EQ((StartServices<A, B, C>()), FAILED);
  // Asking again without a reset returns the stored failure and starts nothing.
  EXPECT_EQ(Await(Initializer().InitializeServices()), FAILED);
  // The handler is added after the failure and is still called, once.
  ServicesManagerEvents::OnServicesInitializationFailed().Add(&failures, &Counter::Count);
  EXPECT_EQ(failures.calls, 1);
  (void)log.TakeErrors();

  // The timed-out attempt answers its failure in the middle of this one.
  PlanOf('B') = {.seconds = 3};
  Initializer().ResetServices();
  EXPECT_EQ(Await(Initializer().InitializeServices()), INITIALIZED);
  // Only services that did not succeed are reset; A keeps its result and is not started again.
  EXPECT_EQ(Slot<Journal>().resets, "BC");
  // A and B belong to the first run, the second B and C to the retry. C could not start before, as
  // it depends on B.
  EXPECT_EQ(Starts(), "ABBC");
  EXPECT_EQ(successes.calls, 1);
  EXPECT_EQ(sessions.calls, 1);
}

TEST_F(StartUp, AHandlerAddedAfterTheOutcomeRunsAtOnceAndIsNotKept) {
  Counter late, progress;
  EXPECT_EQ((StartServices<A>()), INITIALIZED);
  ServicesManagerEvents::OnServicesInitialized().Add(&late, &Counter::Count);
  // One counter listens to both outcomes, so a count of 1 proves that just one of them fired.
  ServicesManagerEvents::OnServicesInitializationFailed().Add(&late, &Counter::Count);
  ServicesManagerEvents::OnServicesInitProgress().Add(&progress, &Counter::Count);
  EXPECT_EQ(late.calls, 1) << "only the outcome that has happened";
  EXPECT_EQ(progress.calls, 0);

  EXPECT_EQ(ResetAndStartAgain(), INITIALIZED);
  // The late handler was called once and then dropped, so the second start does not reach it. The
  // progress handler was kept and does see that start.
  EXPECT_EQ(late.calls, 1);
  EXPECT_EQ(progress.calls, 2) << "the executor and A";
}

TEST_F(StartUp, AResetDuringARunLeavesNoServiceBehind) {
  PlanOf('B') = {.seconds = 1000, .timeoutSeconds = -1};
  const auto firstRun = BeginStartingServices<A, B, C>();
  // One second is enough for A to finish and for the run to be held up in B.
  RunSeconds(1);

  // The attempt under way keeps its copied plan and goes on waiting; only the new attempt uses
  // this one.
  PlanOf('B') = {};
  EXPECT_EQ(ResetAndStartAgain(), INITIALIZED);
  // Whoever waited for the interrupted run gets the outcome of the run that replaced it.
  EXPECT_EQ(Await(firstRun), INITIALIZED);
  // The first run got as far as AB, and the second goes through all three, A included.
  EXPECT_EQ(Starts(), "ABABC");
}

TEST_F(StartUp, ReportsSlowServicesSlowestFirstAndLeavesOutTheWaitForConsent) {
  PlanOf('A').seconds = 0.6;
  PlanOf('B').seconds = 0.8;
  PlanOf('C').response = Response::SuccessTimeout;
  PlanOf('D').response = {ServiceStatus::FAILURE, "offline"};
  // The consent service takes 3 seconds. The total is 0.6 + 0.8 + 3 = 4.4, and the net time leaves
  // out those 3, giving 1.4.
  PlanOf('G').seconds = 3;
  StartServices<A, B, C, D, GDPR::GDPRManager>();
  (void)log.TakeErrors();

  const ValueMap& run = startUpEvents.front().parameters;
  EXPECT_NEAR(*run.At("duration").As<float>(), 4.4, 0.1);
  EXPECT_NEAR(*run.At("duration_net").As<float>(), 1.4, 0.1);
  std::vector<std::string> lines;
  for (const auto& [name, parameters] : startUpEvents) {
    lines.push_back(name);
    for (const char* key : {"status", "index", "item_id", "details"}) {
      // Parameters that an event does not carry are skipped, so the lines show just those that are
      // present.
      if (const Value value = parameters.GetOr(key, {}); !value.IsNull()) lines.back() += " " + value.ToString();
    }
  }
  EXPECT_THAT(lines,
              ElementsAre("services_initialization_complete success",
                          "service_initialization_warning 0 Tarnic.GDPR.GDPRManager",
                          "service_initialization_warning 1 Probes.B", "service_initialization_warning 2 Probes.A",
                          "service_initialization_warning 3 Probes.C Timeout",
                          "service_initialization_failure 0 Probes.D offline"));
  EXPECT_THAT(ServicesInitializer::GetInitializationError(),
              testing::MatchesRegex("\nFailed services : \nProbes.D : offline\n"
                                    "\nSlow services : \nProbes.A : 0\\.6[0-9]*\nProbes.B : 0\\.8[0-9]*\n"
                                    "Tarnic.GDPR.GDPRManager : 3[0-9.]*\n"))
      << "in the order of the list, and the fast success with details is no slow service";
}

TEST_F(StartUp, CreatesWhatTheSettingsNameAndOutlivesItsScene) {
  // The first name matches no type. It is passed over and must not keep the others from starting.
  OverrideSettings("TarnicServices/Core/ServicesManager",
                   R"({"registeredServices": ["No.Such", "Probes.B", "Tarnic.Threading.MainThreadExecutor"]})");
  ServiceTypes().Register<A, B, MainThreadExecutor>();
  Engine::Scenes().Register("Start", [](Scene& scene) { scene.Add("Initializer").Add<ServicesInitializer>(); });

  // The second load builds the scene with another initializer. The first one has survived the
  // change, so only one may remain, and B must not start again.
  for (int load = 0; load < 2; ++load) Await(Engine::Scenes().Load(0)->GetTask());
  EXPECT_EQ(Starts(), "B");
  EXPECT_EQ(Engine::Scenes().FindAll<ServicesInitializer>().size(), 1u);
  EXPECT_EQ(GetService<MainThreadExecutor>()->Object().Name(), "MainThreadExecutor");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot access the Analytics Center")));
}

TEST_F(StartUp, ABrokenListNeverPassesForASuccessfulStart) {
  const struct {
    const char* settings;
    const char* error;
  } cases[] = {{R"({"registeredServices": null})", "There are no services in the list"},
               {R"({"registeredServices": ["Probes.A", "Probes.A"]})", "listed more than once"},
               {R"({"serviceInitTimeout": "soon"})", "serviceInitTimeout"}};
  for (const auto& c : cases) {
    // Each row begins from a fresh state, so a failure can't be left over from the row before.
    Restart();
    OverrideSettings("TarnicServices/Core/ServicesManager", c.settings);
    ServiceTypes().Register<A>();
    PlaceInitializer();

    EXPECT_EQ(Await(Initializer().InitializeServices()), FAILED) << c.settings;
    // A reset clears the stored outcome but not the cause, so the next attempt has to fail again
    // instead of succeeding with nothing to start.
    Initializer().ResetServices();
    EXPECT_EQ(Await(Initializer().InitializeServices()), FAILED) << c.settings;
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(c.error)));
  }
}

}  // namespace
}  // namespace Probes
