/*
 * Tests the analytics hub, which takes events and user properties from the game and raises them to
 * the providers listening on it. Items sent before the services are up, or out of focus while a
 * lock is held, wait and are raised later in the order they were sent. Waiting items are also
 * stored, so a relaunch or a reset must neither lose nor repeat them. A recorder listens as a
 * provider, and most checks read what reached it. The last tests cover the parts beneath: pooled
 * records, name harmonization and parameter merging.
 */
#include "analytics/analytics_service.h"

#include <regex>
#include <thread>

#include "analytics/records/string_harmonization.h"
#include "analytics/session_events.h"
#include "engine/core/waits.h"
#include "framework/services/services_initializer.h"
#include "support/analytics/analytics_test.h"

namespace Tarnic::Analytics {
namespace {

using namespace SessionEventsNS;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;
using testing::SizeIs;

/// Holds the start-up for a second, and with it the hub.
struct SlowService : Service {
  Task<ServiceInitializationResponse> AsyncInit() override {
    // Long enough for a test to act half a second in and still find the services starting.
    co_await RealSeconds(1);
    co_return ServiceInitializationResponse::Success;
  }
  void ResetService() override {}
};

class AnalyticsHub : public Testing::AnalyticsTest {
 protected:
  // The launch raises events of its own, such as session_start. Clearing them leaves only what the
  // test sends.
  void StartAndForgetTheLaunch() {
    StartServices();
    RunFrames();
    Recorded().events.clear();
  }
  // Items left from the last run are raised in the frames after the start, so checks have to wait
  // for those.
  void RelaunchAndSettle() {
    Relaunch();
    RunFrames();
  }

  const Owner owner;
};
using AnalyticsHubThreads = AnalyticsHub;

TEST_F(AnalyticsHub, RaisesAtOnceWithContextInOrderAndCountsAcrossLaunches) {
  StartAndForgetTheLaunch();
  Hub().AddEventContextSetter("A", &owner, [](AnalyticsObject& item) { item.SetParameter("replaced", 0); });
  Hub().AddEventContextSetter("B", &owner, [](AnalyticsObject& item) { item.SetParameter("second", true); });
  // Registering "A" again replaces its setter but keeps its place. The result therefore has
  // first_one before second, and no "replaced" at all.
  Hub().AddEventContextSetter("A", &owner, [](AnalyticsObject& item) { item.SetParameter("First One", 1.5f); });
  std::string parameters;
  Hub().OnEvent.Add(&owner, [&](const UserEvent& event) { parameters = event.GetParametersString(); });

  // A null parameter is dropped and an empty one is kept. Names are harmonized, so "Item Id"
  // becomes item_id and "Open Main-Menu" becomes open_main-menu.
  Hub().SendEvent("Open Main-Menu", 3, {{"Item Id", "zoo"}, {"gone", nullptr}, {"empty", ""}});

  // No frame has run since the call, so with the services up an event is raised inside SendEvent.
  EXPECT_THAT(Recorded().Names(), ElementsAre("open_main-menu"));
  EXPECT_THAT(parameters,
              testing::MatchesRegex(R"(\{item_id:zoo\}, \{empty:\}, \{first_one:1.5\}, \{second:True\}, )"
                                    R"(\{occurence:1\}, \{id:[0-9]+_[0-9a-f]{32}\}, \{is_tarnicer:False\})"));
  RelaunchAndSettle();
  Hub().SendEvent("open main-menu");
  EXPECT_THAT(Recorded().Named("open_main-menu"), SizeIs(1));
  // The count is stored under the harmonized name, so this differently written event is the second
  // occurrence.
  EXPECT_THAT(Recorded().Last("open_main-menu").parameters, Contains(Pair("occurence", "2")));
}

TEST_F(AnalyticsHub, HoldsEverythingUntilTheServicesAreUpThenGivesItTheContextOfThatMoment) {
  const auto startUp = BeginStartingServices<SlowService>();
  RunSeconds(0.5);
  for (const char* name : {"one", "two"}) Hub().SendEvent(name);
  // Ten changes made while the hub is held must reach the providers as one push with the last
  // value, 10.
  for (int level = 1; level <= 10; ++level) Hub().SetUserProperty("Top Level", level);
  // Added after the events were sent, yet its value shows up, because context is added when an
  // event is raised and not when it is sent.
  Hub().AddEventContextSetter("Late", &owner, [](AnalyticsObject& item) { item.SetParameter("late", 1); });
  EXPECT_THAT(Recorded().events, IsEmpty());

  Await(startUp);
  EXPECT_THAT(Recorded().Names(), ElementsAre("session_start", "one", "two"));
  EXPECT_THAT(Recorded().Last("session_start").parameters,
              IsSupersetOf({Pair("session_start_reason", "game launched"), Pair("late", "1")}));
  EXPECT_EQ(Recorded().userPropertyPushes, 1);

  // The harmonized name and the text "10" match what is already set, so nothing is pushed again.
  Hub().SetUserProperty("top_level", "10");
  EXPECT_EQ(Recorded().userPropertyPushes, 1);
  RelaunchAndSettle();
  EXPECT_THAT(Recorded().userProperties, ElementsAre(Pair("is_tarnicer", "False"), Pair("top_level", "10")));
}

TEST_F(AnalyticsHub, LocksHoldOnlyWhatWasSentOutOfFocus) {
  StartAndForgetTheLaunch();
  const AnalyticsService::Lock lock = Hub().AddLock();
  // A lock alone holds nothing back: this event passes because the game is in focus.
  Hub().SendEvent("before");
  SessionEvents::TriggerFocusChanged(false);
  Hub().SendEvent("during");
  SessionEvents::TriggerFocusChanged(true);
  RunSeconds(1);
  // A second after focus has returned, the lock still holds what was sent without it. The
  // gain_focus event passes them by, being sent in focus.
  EXPECT_THAT(Recorded().Names(), ElementsAre("before", "gain_focus"));

  Hub().RemoveLock(lock);
  RunFrames();
  EXPECT_THAT(Recorded().Names(), ElementsAre("before", "gain_focus", "lose_focus", "during"));
}

TEST_F(AnalyticsHub, PendingItemsOfEveryKindSurviveARestartAndAreRaisedOnce) {
  StartAndForgetTheLaunch();
  // Losing focus makes the following items pending, which is what gets them stored.
  SessionEvents::TriggerFocusChanged(false);
  Hub().SendAdEvent({"mediator", 0.25, "USD", "network", "unit", "X2_MONEY"});
  Hub().SendConversionEvent("token", "tutorial", {{"step", 11}});
  // Read without running a frame, so the item must be on disk as soon as it is sent, or a killed
  // app would lose it. It is stored before normalization, with the revenue of 0.25 as its event
  // value too.
  EXPECT_THAT(Store().GetStringFromFile(AnalyticsService::PENDING_AD_EVENTS_CACHE_KEY, ""),
              testing::EndsWith(R"("_hasBeenNormalized":false,"_eventValue":0.25,"_mediationName":"mediator",)"
                                R"("_revenue":0.25,"_currency":"USD","_networkName":"network",)"
                                R"("_adUnitIdentifier":"unit","_placement":"X2_MONEY"}]})"));

  RelaunchAndSettle();
  // Items of the last run come before the new session_start, in the order they were sent, whatever
  // their kind.
  EXPECT_THAT(Recorded().Names(), ElementsAre("lose_focus", "ad_paid", "sent_conversion_event", "session_start"));
  EXPECT_THAT(Recorded().Last("sent_conversion_event").parameters, Contains(Pair("step", "11")));
  RelaunchAndSettle();
  // Raised items must be gone from the store, or each launch would repeat them.
  EXPECT_THAT(Recorded().Names(), ElementsAre("session_start"));
}

TEST_F(AnalyticsHub, AnItemPendingAcrossAResetIsRaisedOnce) {
  StartAndForgetTheLaunch();
  ServicesInitializer::Instance()->ResetAllServices();
  // Sent between the reset and the new start, the event waits. It would be raised twice if the
  // start added a stored copy to the one still in memory.
  Hub().SendEvent("across");
  Await(ServicesInitializer::Instance()->InitializeServices());
  RunFrames();
  EXPECT_THAT(Recorded().Named("across"), SizeIs(1));
}

TEST_F(AnalyticsHub, AThrowingProviderLosesNothing) {
  StartAndForgetTheLaunch();
  // A handler that throws must not stop the hub: the error is logged, and the event is kept for
  // the next launch.
  Hub().OnEvent.Add(&owner, [](const UserEvent&) { throw std::runtime_error("bad event"); });
  Hub().OnUserProperty.Add(&owner, [](const UserProperties&) { throw std::runtime_error("bad property"); });
  Hub().SendEvent("kept");
  Hub().SetUserProperty("a", 1);
  Hub().SetUserProperty("b", 2);
  RunFrames(2);
  EXPECT_THAT(log.TakeErrors(), testing::UnorderedElementsAre(HasSubstr("bad event"), HasSubstr("bad property"),
                                                              HasSubstr("bad property")));
  // The other listener still receives its properties although this one throws.
  EXPECT_THAT(Recorded().userProperties, Contains(Pair("b", "2")));

  RelaunchAndSettle();
  EXPECT_THAT(Recorded().Named("kept"), SizeIs(1));
}

TEST_F(AnalyticsHubThreads, TakesEventsFromAnyThread) {
  StartAndForgetTheLaunch();
  // Looked up once here, so that the threads use only the hub itself.
  AnalyticsService& hub = Hub();
  {
    // The vector joins its threads at the end of this block. The frames after it then raise
    // whatever was sent last.
    std::vector<std::jthread> senders;
    for (int i = 0; i < 4; ++i) {
      senders.emplace_back([&hub] {
        for (int n = 0; n < 25; ++n) hub.SendEvent("threaded");
      });
    }
    RunFrames(5);
  }
  RunFrames();
  // Four threads send 25 events each, so a last count of 100 means that no increment was lost.
  EXPECT_THAT(Recorded().Last("threaded").parameters, Contains(Pair("occurence", "100")));
}

TEST_F(AnalyticsHub, ARecordFromThePoolReusesItsMemoryAndNothingElse) {
  StartServices();
  const std::string longText(100, 'x');
  auto first = UserEvent::GetOne("first", 2, {{"text", longText}});
  // Remembers where the parameters are stored. Finding the same address in the second record shows
  // that the pool kept the allocation.
  const AnalyticsAttribute* list = first->Parameters().data();
  // Sets the normalized flag, so that the check below can tell whether the pool clears it.
  first->Normalize();
  UserEvent::Pool().ReturnOne(std::move(first));

  const auto second = UserEvent::GetOne("second", 3, {{"a", nullptr}, {"b", 1}});
  EXPECT_EQ(second->Parameters().data(), list);
  EXPECT_THAT(second->Parameters(), ElementsAre(AnalyticsAttribute("a", std::nullopt), AnalyticsAttribute("b", "1")));
  EXPECT_FALSE(second->HasBeenNormalized());
  EXPECT_EQ(*AnalyticsAttribute::Pool().GetOne(), AnalyticsAttribute("", ""));
}

TEST(StringHarmonization, ChangesWhateverDoesNotMatchItsPattern) {
  const std::regex harmonized{std::string(StringHarmonization::HarmonizedStringRegex)};
  const struct {
    const char* text;
    const char* result;
  } cases[] = {{"ad_paid2", "ad_paid2"}, {"FEATURE_UNLOCK", "feature_unlock"}, {"a  B", "a__b"}, {"a-b.c", "a-b.c"}};
  for (const auto& [text, result] : cases) {
    bool hasChanged = false;
    EXPECT_EQ(StringHarmonization::ToLowerSnakeCase(text, &hasChanged), result);
    // The flag must be the exact opposite of a match with the pattern, which keeps the function
    // and the published pattern in step. Each space gives its own underscore, so "a  B" becomes
    // "a__b", while dashes and dots stay.
    EXPECT_EQ(hasChanged, !std::regex_match(text, harmonized)) << text;
  }
}

TEST_F(AnalyticsHub, AddParameterFollowsItsMode) {
  const struct {
    const char* key;
    Value value;
    MODE mode;
    bool changes;
    const char* result;
  } cases[] = {
      {"a", nullptr, MODE::KEEP_NEW, false, "{a:1}, {b:}"}, {"a", 1, MODE::KEEP_NEW, false, "{a:1}, {b:}"},
      {"a", 2, MODE::KEEP_NEW, true, "{b:}, {a:2}"},        {"a", 2, MODE::KEEP_EXISTING, false, "{a:1}, {b:}"},
      {"b", 2, MODE::KEEP_EXISTING, true, "{a:1}, {b:2}"},  {"A", 2, MODE::KEEP_NEW, true, "{a:1}, {b:}, {A:2}"},
  };
  // KEEP_NEW moves a changed parameter to the end, and a null or equal value changes nothing.
  // KEEP_EXISTING still fills an empty value, in place. Keys are compared with their case, so "A"
  // is added beside "a".
  for (const auto& c : cases) {
    const auto event = UserEvent::GetOne("event", 1, {{"a", 1}, {"b", ""}});
    EXPECT_EQ(ParametersListExtensions::AddParameter(event->Parameters(), c.key, c.value, c.mode), c.changes);
    EXPECT_EQ(event->GetParametersString(), c.result);
  }
  EXPECT_EQ(log.Count("was already existing in the list and will be replaced."), 2);
}

}  // namespace
}  // namespace Tarnic::Analytics
