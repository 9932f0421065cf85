/*
 * Sends values through the event systems and compares what subscribers wrote down, mostly as a
 * letter for the subscriber followed by the value. It covers named events, a property that reports
 * its changes, pooled subscriptions and animation events. The focus is on how subscriptions end
 * and on what happens when a subscriber changes the list of subscribers, or fails, while an event
 * is running.
 */
#include "framework/events/animation_events_listener.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/event_listener_center.h"
#include "framework/events/scene_events.h"
#include "support/engine/engine_test.h"

namespace Vantoly {
namespace {

using namespace Tarnic::Services::DevTools::EventListener;
using EventDispatcher::Listen;
using EventDispatcher::Trigger;
using testing::ElementsAre;

class Events : public Testing::EngineTest {
 protected:
  // The returned function writes into this fixture, so a subscription made with it must not be
  // triggered after the fixture is gone.
  std::function<void(int)> Note(char letter) {
    return [this, letter](int value) { notes += letter + std::to_string(value); };
  }

  ListenerRef listener;
  std::string notes;
};

TEST_F(Events, ASubscriberGetsTheValueConvertedToItsTypeOrItsDefault) {
  std::vector<int> got;
  EXPECT_EQ(
      Listen<int>(listener, "n", [&](int value) { got.push_back(value); }, [](int value) { return value >= 0; }), 1);
  Trigger("n", 7);
  Trigger("n", -1);
  Trigger("n", int64_t{3});
  Trigger("n", 2.5f);
  Trigger("n", "12");
  Trigger("n");
  Trigger("n", std::vector{1});
  // Seven triggers give six values, because the condition turns -1 away. 2.5 loses its fraction
  // and the text is parsed, while a missing value and a list, which has no conversion, both arrive
  // as 0.
  EXPECT_THAT(got, ElementsAre(7, 3, 2, 12, 0, 0));
  // A number too large for an int is refused with an exception and not cut short.
  EXPECT_THROW(Trigger("n", int64_t{1} << 40), std::invalid_argument);

  BigInt money;
  Listen<BigInt>(listener, "money", [&](const BigInt& value) { money = value; });
  Trigger("money", BigInt(250));
  EXPECT_EQ(money, BigInt(250));
}

TEST_F(Events, ASubscriptionEndsWithItsHandleOrItsOwner) {
  SceneObject& screen = SceneObject::Create("Screen");
  ListenerRef disposed;
  Listen<int>(disposed, "n", Note('D'));
  Listen<int>(screen.Add<Tarnic::Services::DevTools::Event::ComponentListenerRef>(), "n", Note('S'));
  Listen<int>(listener, "n", Note('L'));

  disposed.Dispose();
  Trigger("n", 1);
  screen.Destroy();
  // The subscription on the screen object ends when its component is destroyed, which happens
  // during these frames.
  RunFrames();
  Trigger("n", 2);
  EXPECT_EQ(notes, "S1L1L2");
}

TEST_F(Events, ASubscriberMayDisposeSubscribeAndTriggerWithoutAnyoneBeingSkipped) {
  ListenerRef once;
  // During event 1 this subscriber removes itself, triggers event 2 and adds C. Event 2 runs at
  // once and reaches only B, hence B2. Event 1 then goes on to B and also to the new C.
  Listen<int>(once, "n", [&](int) {
    once.Dispose();
    Trigger("n", 2);
    Listen<int>(listener, "n", Note('C'));
  });
  Listen<int>(listener, "n", Note('B'));
  Trigger("n", 1);
  EXPECT_EQ(notes, "B2B1C1");
}

TEST_F(Events, AReactivePropertyTellsTheNewestFirstAndEachActionOnce) {
  ReactiveProperty<int> score;
  const ReactiveProperty<int>::Action both = [this](int value, int old) { notes += fmt::format("{}>{} ", old, value); };
  // Subscribing the same action twice gives back the same subscription, so it is told once per
  // change.
  EXPECT_EQ(score.Subscribe(both), score.Subscribe(both));
  score.Subscribe(Note('F'), [](int value, int old) { return value != old; });

  score.SetValueAndForceNotify(5);
  // The value stays 5, so the condition of F rejects it, while the other action is told because
  // the notification is forced.
  score.SetValueAndForceNotify(5);
  EXPECT_EQ(notes, "F50>5 5>5 ");
}

TEST_F(Events, APooledSubscriptionEndsWithItsTargetAndAKeyKeepsItsType) {
  SceneObject& target = SceneObject::Create("Target");
  EventListenerCenter::Subscribe<int>("score", target, Note('T'));
  // A subscription without a target hears nothing, not even the first event.
  EventListenerCenter::Subscribe<int>("score", nullptr, Note('X'));
  EventListenerCenter::TriggerEvent("score", 1);
  target.Destroy();
  RunFrames();
  EventListenerCenter::TriggerEvent("score", 2);
  EXPECT_EQ(notes, "T1");

  // The key remains bound to int even though its target is gone. Only destroying the pool frees it
  // for another type.
  EXPECT_THROW(EventListenerCenter::TriggerEvent("score", 1.5), std::invalid_argument);
  EventListenerCenter::DestroyPool("default");
  EXPECT_NO_THROW(EventListenerCenter::TriggerEvent("score", 1.5));
}

TEST_F(Events, AnimationListenersMayFailOrAddListeners) {
  auto& events = SceneObject::Create("Bus").Add<Game::Utils::AnimationEventsListener>();
  Kelvo::Tools::Extensions::StringEvent heard;
  heard.Add(&listener, [this](const std::string& name) { notes += name; });
  events.AddGenericListener(&listener, [&](const std::string& name) { heard.Invoke(name); });
  events.AddEventListener("Stop", &listener, [&] {
    // Added while the event is running, this listener must not be called in the same round. The
    // name must not be raised again later in the test, or it would fail.
    events.AddEventListener("Stop", &listener, [] { FAIL(); });
    throw std::runtime_error("boom");
  });

  events.Raise("Stop");
  // The exception was logged and went no further, so the listener for all names still hears the
  // next event.
  events.Raise("Go");
  EXPECT_EQ(notes, "StopGo");
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Vantoly
