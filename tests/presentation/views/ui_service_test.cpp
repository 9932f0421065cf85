/*
 * Runs UIService with small fading views and checks how popups stack, how HUDs replace each other
 * and what happens when calls overlap. A config names a template by its address and carries
 * callbacks, and Noting fills these so that each stage of a view's life is added to events. The
 * async calls hand back the view while it may still be fading in. Tests that want it at rest go
 * through Settled, which waits and then clears events, so that only what follows is compared.
 */
#include "presentation/views/ui_service.h"

#include "engine/audio/audio.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/ui/events/raycast.h"
#include "presentation/audio/audio_service.h"
#include "presentation/views/generic_views.h"
#include "presentation/views/view_templates.h"
#include "support/engine/hearing.h"
#include "support/framework/services_test.h"

namespace Tarnic::UI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct TestConfig final : AAssetConfig {
  TestConfig(std::string address, bool isReusable) : address(std::move(address)), isReusable(isReusable) {}

  [[nodiscard]] std::string TemplateAddress() const override { return address; }
  [[nodiscard]] bool IsReusable() const override { return isReusable; }

  std::string address;
  bool isReusable;
};

using TestPopup = DefaultAnimatedPopupView<TestConfig>;
using TestHud = DefaultAnimatedHudView<TestConfig>;

/// Fades in and out for these seconds.
template <class View>
Template Fading(float showSeconds, float hideSeconds) {
  // The sequences are filled before the view is added, so they are there whenever it looks for
  // them. The show leaves From and To at their defaults, while the hide states its way from 1 to
  // 0.
  return [=](SceneObject& object) {
    using Tweening::AnimationTypes::Fade;
    object.Add<UiRect>();
    auto& info = object.Add<ViewAnimationInfo>();
    info.ShowSequence.tweenDatas = {{.AnimationType = Fade, .Duration = showSeconds}};
    info.HideSequence.tweenDatas = {{.AnimationType = Fade, .Duration = hideSeconds, .From = Vec3(1), .To = Vec3(0)}};
    object.Add<View>();
  };
}

class Views : public Testing::ServicesTest {
 protected:
  void SetUp() override {
    StartServices<Audio::AudioService, UIService>();
    RunFrames(3);
  }
  void PrepareRuntime() override {
    GetAudio().StartCapture();
    RegisterViewTemplates();
    // "Quick" appears fast and hides slowly, which leaves time to interrupt its hide. "Slow" is
    // the reverse, so its show can outlast its hide.
    Templates().Register("Quick", Fading<TestPopup>(0.1f, 0.5f));
    Templates().Register("Slow", Fading<TestPopup>(0.5f, 0.1f));
    for (const char* address : {"A", "B", "C"}) Templates().Register(address, Fading<TestHud>(0.1f, 0.2f));
    Templates().Register("Empty", [](SceneObject&) {});
  }

  static UIService& Ui() { return Get<UIService>(); }
  static float Alpha(const Ref<AUIView>& view) { return view->Object().Get<CanvasGroup>()->Alpha(); }
  static size_t ViewCount() { return Engine::Scenes().FindAll<AUIView>().size(); }
  // The named object has to exist in the view, even if it is hidden. The result is empty when no
  // point of it can be tapped, for example under another popup.
  static std::optional<Vec2> TapPoint(const Ref<AUIView>& view, std::string_view name) {
    return FindTapPoint(*view->Object().Find(name));
  }

  Action Note(std::string event) {
    return [this, event = std::move(event)] { events.push_back(event); };
  }
  ConfigPtr Noting(const std::string& address, bool isReusable = false) {
    const auto config = std::make_shared<TestConfig>(address, isReusable);
    config->OnShowStarted = Note(address + " showing");
    config->OnShowEnded = Note(address + " shown");
    config->OnHideStarted = Note(address + " hiding");
    config->OnHideEnded = Note(address + " hidden");
    return config;
  }
  Ref<GenericPopupView> Ask(const std::string& title, bool closeButton) {
    const auto config = std::make_shared<GenericPopupView::Config>();
    config->Title = title;
    config->Message = "The zebras have run out of hay. Shall we send the keeper for <b>three more bales</b>?";
    config->OkButtonText = "YES, PLEASE";
    config->CloseButton = closeButton;
    // Notes the count at the moment of the call, which shows whether the popup had already left
    // the stack by then.
    config->OnAccept = [this, title] { events.push_back(title + " accepted at " + std::to_string(Ui().PopupCount())); };
    config->OnCancel = Note(title + " cancelled");
    return Await(Ui().PushPopupAsync<GenericPopupView>(config));
  }
  template <class View>
  Ref<View> Settled(const Task<Ref<View>>& operation) {
    const Ref<View> view = Await(operation);
    // Longer than the longest fade of the templates above, 0.5 seconds.
    RunSeconds(0.6);
    events.clear();
    return view;
  }

  std::vector<std::string> events;
};

TEST_F(Views, PopupsStackAndTheFirstTapAnswersTheTopOne) {
  std::vector<int> counts;
  Ui().OnPopupCountUpdate.Add(&Ui(), [&](int count) { counts.push_back(count); });
  Settled(Ui().SetHudAsync(std::make_shared<GenericHudView::Config>()));
  const auto lower = Ask("Lower", false);
  const auto upper = Ask("Upper", true);
  // Two frames are enough to be inside the fade but not at its end.
  RunFrames(2);
  EXPECT_THAT(Alpha(upper), testing::AllOf(testing::Gt(0), testing::Lt(1)));
  RunSeconds(0.5);
  EXPECT_FALSE(TapPoint(lower, "PopupOk"));

  // Looked up before the popup closes, as the button may not be tappable afterwards. The second
  // tap lands on a popup that is already hiding, and must not add an "accepted" to the
  // "cancelled".
  const Vec2 ok = TapPoint(upper, "PopupOk").value();
  Tap(TapPoint(upper, "PopupClose").value());
  Tap(ok);
  ASSERT_TRUE(upper->IsHiding());
  RunSeconds(0.5);
  EXPECT_FALSE(upper);

  // Asked for without a close button, so the object is there but can't be tapped.
  EXPECT_FALSE(TapPoint(lower, "PopupClose"));
  Tap(TapPoint(lower, "PopupOk").value());
  RunSeconds(0.5);
  EXPECT_THAT(events, ElementsAre("Upper cancelled", "Lower accepted at 0"));
  // The HUD is not counted: the numbers come from the two popups opening and closing.
  EXPECT_THAT(counts, ElementsAre(1, 2, 1, 0));
  // With both popups gone, nothing is left at this spot to catch touches.
  EXPECT_FALSE(IsOverUi(ok));
}

TEST_F(Views, PopupsAndTheirButtonsSound) {
  const auto peak = [this] { return Testing::Listen(*this, 0.15).Peak(); };
  const auto popup = Ask("Hay", true);
  EXPECT_GT(peak(), 0.01);
  // Lets the sound die away, so that the next peak can only come from the next action.
  RunSeconds(1.5);
  ASSERT_LT(peak(), 0.001);

  popup->Show();
  EXPECT_GT(peak(), 0.01);
  RunSeconds(1.5);
  // Takes the popup's own sounds away, so what is heard after the tap comes from the button.
  popup->SetSounds({}, {});
  Tap(TapPoint(popup, "PopupOk").value());
  EXPECT_GT(peak(), 0.01);
}

TEST_F(Views, AReusedPopupComesBackOnTopAndEachCloseCallbackRunsOnce) {
  const ConfigPtr config = Noting("Quick", true);
  const auto popup = Settled(Ui().PushPopupAsync<TestPopup>(config));
  popup->Close(Note("closed"));
  // The same note given twice is heard once, while the different action after it still gets its
  // call. All of them wait for the end of the hide.
  popup->Close(Note("closed"));
  popup->Close([this] { events.emplace_back("another"); });
  RunSeconds(0.6);
  EXPECT_THAT(events, ElementsAre("Quick hiding", "Quick hidden", "closed", "another"));
  // The reference still works because a reusable popup is kept when it hides, not destroyed.
  EXPECT_EQ(Alpha(popup), 0);

  Settled(Ui().PushPopupAsync(Noting("Slow")));
  EXPECT_EQ(Await(Ui().PushPopupAsync<TestPopup>(config)), popup);
  // "Slow" holds index 0, so the popup that came back is drawn above it.
  EXPECT_EQ(popup->Object().SiblingIndex(), 1);
  RunSeconds(0.2);
  popup->Close();
  RunSeconds(0.6);
  EXPECT_THAT(events, ElementsAre("Quick showing", "Quick shown", "Quick hiding", "Quick hidden"));
}

TEST_F(Views, APopupShownOrPushedAgainDuringItsHideStays) {
  const ConfigPtr config = Noting("Quick", true);
  for (const bool isPushed : {false, true}) {  // the first round leaves it kept, for the second to push
    const auto popup = Settled(Ui().PushPopupAsync(config));
    popup->Hide();
    // Interrupts the hide after 0.1 of its 0.5 seconds.
    RunSeconds(0.1);
    isPushed ? Ui().PushPopup(config) : popup->Show();
    RunSeconds(1);
    EXPECT_EQ(Alpha(popup), 1);
    EXPECT_EQ(Ui().PopupCount(), 1);

    popup->Hide();
    RunSeconds(0.6);
    EXPECT_EQ(Ui().PopupCount(), 0);
  }
}

TEST_F(Views, APopupThatItsOwnHideActionShowsAgainStaysVisible) {
  const ConfigPtr config = Noting("Quick");
  const auto popup = Settled(Ui().PushPopupAsync(config));
  // The config is shared with the view, so an action set after the push still takes effect. It
  // calls Show from inside Hide, and the show has to win.
  config->OnHideStarted = [popup] { popup->Show(); };
  popup->Hide();
  RunSeconds(1);
  EXPECT_EQ(Alpha(popup), 1);
  EXPECT_EQ(Ui().PopupCount(), 1);
}

TEST_F(Views, AShowThatOutlastsAHideEndsWithoutBringingTheViewBack) {
  // Await returns before the show has ended, so the hide below overlaps it. The hide is over after
  // 0.1 seconds and the show's end comes at 0.5, hence "shown" after "hidden", with the alpha
  // still 0.
  const auto popup = Await(Ui().PushPopupAsync(Noting("Slow", true)));
  popup->Hide();
  RunSeconds(1);
  EXPECT_THAT(events, ElementsAre("Slow showing", "Slow hiding", "Slow hidden", "Slow shown"));
  EXPECT_EQ(Alpha(popup), 0);
}

TEST_F(Views, AHudIsReplacedOnlyByAnotherAddressAndAfterItsHide) {
  const auto a = Settled(Ui().SetHudAsync(Noting("A", true)));
  // The address decides, not the config object: a new config for "A" gives back the HUD that is
  // already there. Asking for it as another view type gives an empty reference and leaves the HUD
  // in place.
  EXPECT_EQ(Await(Ui().SetHudAsync(Noting("A"))), a);
  EXPECT_FALSE(Await(Ui().SetHudAsync<TestPopup>(Noting("A"))));

  const auto b = Await(Ui().SetHudAsync(Noting("B")));
  EXPECT_THAT(events, ElementsAre("A hiding", "A hidden", "B showing"));
  // "A" was kept because its first config is reusable, so the same object returns. "B" is not
  // reusable and is gone afterwards.
  EXPECT_EQ(Settled(Ui().SetHudAsync(Noting("A", true))), a);
  EXPECT_EQ(Alpha(a), 1);
  EXPECT_FALSE(b);
}

TEST_F(Views, OverlappingHudCallsAllEndAndLeaveOneHud) {
  Settled(Ui().SetHudAsync(Noting("A")));
  const auto b = Ui().SetHudAsync(Noting("B"));
  const auto c = Ui().SetHudAsync(Noting("C"));
  RunSeconds(1);
  // Neither call may hang or be cancelled because of the other, though only one of the HUDs
  // remains.
  EXPECT_TRUE(b.IsSucceeded() && c.IsSucceeded());
  EXPECT_EQ(ViewCount(), 1);
  EXPECT_TRUE(Ui().CurrentHud()->IsShown());
}

TEST_F(Views, HidingAHudEndsWhateverItsOwnerDidToIt) {
  const auto hidden = Settled(Ui().SetHudAsync(Noting("A")));
  // Hidden directly, without the service knowing. HideHudAsync must still end within the second
  // allowed, instead of waiting for a hide that is already over.
  hidden->Hide();
  RunSeconds(0.3);
  EXPECT_TRUE(Await(Ui().HideHudAsync(), 1));

  const auto destroyed = Settled(Ui().SetHudAsync(Noting("B")));
  const auto hide = Ui().HideHudAsync();
  // Destroys the view in the middle of the hide that the task is waiting for.
  destroyed->Object().Destroy();
  EXPECT_TRUE(Await(hide, 1));

  events.clear();
  // There is no HUD left, so the callback runs at once, before any frame.
  Ui().HideHud(Note("done"));
  EXPECT_THAT(events, ElementsAre("done"));
  EXPECT_EQ(ViewCount(), 0);
}

TEST_F(Views, AResetCancelsWaitsAndAStartRightAfterItHasOneRoot) {
  Settled(Ui().SetHudAsync(Noting("A")));
  Settled(Ui().PushPopupAsync(Noting("Quick")));
  // Still waiting for "A" to hide when the reset comes three frames later.
  const auto change = Ui().SetHudAsync(Noting("B"));
  RunFrames(3);
  for (int i = 0; i < 2; ++i) {  // the second time, the root is still loading
    Ui().ResetService();
    Ui().AsyncInit().Forget();
  }
  RunSeconds(1);

  EXPECT_TRUE(change.IsCancelled());
  EXPECT_EQ(Ui().PopupCount(), 0);
  EXPECT_EQ(ViewCount(), 0);
  // The load cut off by the second reset must not leave a root of its own behind.
  EXPECT_EQ(Engine::Scenes().FindAll<UIRoot>().size(), 1);
  EXPECT_TRUE(Ask("Again", false));
}

TEST_F(Views, ARootInASceneIsUsedAsItIs) {
  Ui().ResetService();
  // This root exists before the service starts, so the service has to adopt it rather than make
  // another, and must leave it in its scene instead of moving it to the kept one.
  SceneObject& own = Templates().Instantiate(UIService::UI_ROOT_ADDRESS);
  Ui().AsyncInit().Forget();
  EXPECT_TRUE(Ask("Own", false)->Object().IsWithin(own));
  EXPECT_NE(&own.GetScene(), &Engine::Scenes().KeptScene());
}

TEST_F(Views, WhatIsMissingIsLoggedAndNobodyIsCalledBack) {
  const auto push = [this](const ConfigPtr& config) {
    Ui().PushPopup(config, [this](const Ref<AUIView>&) { events.emplace_back("called back"); });
    // The failure shows up some frames after the call. TakeErrors returns everything logged so
    // far, including messages from a start before the push.
    RunFrames(4);
    return log.TakeErrors();
  };
  EXPECT_THAT(push(nullptr), ElementsAre(HasSubstr("needs a config")));
  EXPECT_THAT(push(Noting("Empty")), testing::Contains(HasSubstr("no view at \"Empty\"")));

  // Replaces the root's template with one that builds nothing. The service still reports that it
  // is initialized, and the trouble shows in the log and at the next push.
  Templates().Register(UIService::UI_ROOT_ADDRESS, [](SceneObject&) {});
  EXPECT_EQ(ResetAndStartAgain(), Outcome::INITIALIZED);
  RunFrames(4);
  EXPECT_THAT(push(Noting("Quick")), testing::IsSupersetOf({HasSubstr("create its root"), HasSubstr("has no root")}));
  EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace Tarnic::UI
