#include "ads/rating/rate_popup_editor_view.h"
#include "ads/rating/rating_pop_up_service.h"
#include "engine/scene/scene_manager.h"
#include "sdk/rating_dialog.h"
#include "support/consent/consent_test.h"
#include "tracking/events/navigation_events_service.h"

namespace Tarnic::Services::MetaGame::Rating {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum MESSAGE_STATE;

class RatingTest : public Testing::ConsentTest {
 protected:
  RatingTest() { StartAcceptingAll<Analytics::NavigationEventsService, RatingPopUpService>(); }

  static Task<MESSAGE_STATE> Ask(AndroidPopUpOptions options = {}) {
    return Get<RatingPopUpService>().ShowRatePopUp("Zebras", std::move(options));
  }
  // The two frames let the dialog come up before the tap looks for its button.
  MESSAGE_STATE AskAndTap(std::string_view button) {
    const Task<MESSAGE_STATE> answer = Ask();
    RunFrames(2);
    TapButton(button);
    return Await(answer);
  }
  // Takes each event by copy, because the [] lookup may add a missing key and so needs a map it
  // can change.
  static auto PopupViews() {
    return std::ranges::count_if(Recorded().events,
                                 [](auto event) { return event.parameters["location"] == "Zebras"; });
  }
};

TEST_F(RatingTest, AsksOnceASessionUntilThePlayerHasRated) {
  EXPECT_EQ(AskAndTap("RatingRemind"), REMIND);
  EXPECT_EQ(Ask().Result(), NOT_SHOWN);
  // The refused second request must not be reported as another view.
  EXPECT_EQ(PopupViews(), 1);
  EXPECT_THAT(platform.openedUrls, IsEmpty());

  // A reset is enough to be asked again after REMIND, whereas RATED below holds even across a
  // relaunch.
  ResetAndStartAgain();
  EXPECT_EQ(AskAndTap("RatingRate"), RATED);
  EXPECT_THAT(platform.openedUrls, ElementsAre("https://store.example.com/store/apps/details?id=com.tarnic.vantoly"));
  EXPECT_EQ(Engine::Scenes().FindObject("AndroidRateUsPopUp"), nullptr);

  Relaunch();
  EXPECT_EQ(Ask().Result(), NOT_SHOWN);
  RunFrames(2);
  EXPECT_EQ(PopupViews(), 1);
}

TEST_F(RatingTest, ARefusalIsForGood) {
  EXPECT_EQ(AskAndTap("RatingDecline"), DECLINED);
  Relaunch();
  EXPECT_EQ(Ask().Result(), NOT_SHOWN);
  EXPECT_THAT(platform.openedUrls, IsEmpty());
}

TEST_F(RatingTest, AnUnknownButtonIsARatingAndOnlyTheFirstAnswerCounts) {
  const Task<MESSAGE_STATE> answer = Ask({.appLink = "https://example.com/rate"});
  // Keeps a copy of the callback so that it can be called again after the dialog has been
  // answered.
  const auto reply = Slot<Sdk::StandInRatingDialog>().requests.at(0).onAnswer;
  reply("7");
  reply("0");
  EXPECT_EQ(Await(answer), RATED);
  // A reply after the task has ended must do nothing: the store page is opened once in all.
  reply("0");
  EXPECT_THAT(platform.openedUrls, ElementsAre("https://example.com/rate"));
}

TEST_F(RatingTest, ADialogThatCannotBeShownFailsTheRequestAndLeavesNothingBehind) {
  Slot<Sdk::StandInRatingDialog>().behaviour = Sdk::StandInRatingDialog::Behaviour::Fail;
  const Task<MESSAGE_STATE> answer = Ask();
  RunFrames(2);
  // The failure reaches the caller as an exception from the task, and the pop-up object must be
  // gone as well.
  EXPECT_THROW((void)answer.Result(), std::runtime_error);
  EXPECT_EQ(Engine::Scenes().FindObject("AndroidRateUsPopUp"), nullptr);
}

TEST_F(RatingTest, TheDevelopmentViewAnswersAtOnceAndGoesAtATap) {
  // The answer is there before any tap, and the view itself stays up until its button is tapped.
  EXPECT_EQ(RatePopupEditorView::Show().Result(), OK);
  RunFrames(2);
  TapButton("RateApp");
  EXPECT_FALSE(CanTap("RateApp"));
}

}  // namespace
}  // namespace Tarnic::Services::MetaGame::Rating
