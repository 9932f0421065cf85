/*
 * Plays the built-in consent form as a player would, by tapping its buttons, switches and links,
 * and checks what ends up in the consent storage, the analytics and the back end. StartUntilAsked
 * halts a start at the form, a button answers it, and FinishStart lets the services go on. Later
 * forms come from Reopen, whose task ends when the form has been answered. The last group adds a
 * test back end and inspects the record sent for each answer.
 */
#include "consent/popup/config/gdpr_config.h"
#include "consent/popup/gdpr_popup_behaviour.h"
#include "consent/popup/pages/main_page.h"
#include "consent/popup/pages/partners_page.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/toggle.h"
#include "sdk/advertising_id.h"
#include "support/consent/consent_test.h"

namespace Tarnic::GDPR {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kAds = "in_app_monetisation";
constexpr const char* kAnalytics = "third_party_analytics";

class ConsentFormTest : public Testing::ConsentTest {
 protected:
  // Both flags are read while a runtime is being prepared, so a test sets them before the start,
  // or calls Restart after changing them.
  void PrepareRuntime() override {
    if (hasForm) ConsentTest::PrepareRuntime();
    if (limitsTracking) Slot<Sdk::StandInAdvertisingId>().consent = Sdk::AdvertisingId::kDenied;
  }

  // Returns with the form open and its task unfinished. The caller taps an answer and then awaits
  // the task, or drops it with Forget.
  Task<> Reopen() {
    const Task<> form = Gdpr().ShowPopUp("settings");
    RunFrames(3);
    return form;
  }
  /// The stored values of the two purposes that have a switch.
  static std::vector<int> Choices() {
    return {Consents().GetConsentMap().At(kAds), Consents().GetConsentMap().At(kAnalytics)};
  }
  static bool IsOn(const std::string& purpose) {
    return Engine::Scenes().FindObject("Switch " + purpose)->Get<Toggle>()->IsOn();
  }
  // Needs an open page, because the result of the search is dereferenced directly.
  static Label& Body() { return *Engine::Scenes().Find<AbstractPage>()->bodyLabel; }
  static std::vector<std::string> NamesUnder(const SceneObject& parent) {
    std::vector<std::string> names;
    for (const SceneObject* child : parent.Children()) names.push_back(child->Name());
    return names;
  }
  // Looks for the first character that belongs to the link and taps slightly inside it, 4 units
  // from its pen position on both axes. If no character has that link, the assertion leaves only
  // this helper and the calling test continues.
  void TapLink(std::size_t index) {
    const auto& characters = Body().Layout().characters;
    const auto first = std::ranges::find(characters, std::optional(index), &PlacedCharacter::link);
    ASSERT_NE(first, characters.end());
    Tap(Vec2(Body().Object().ToWorld({first->pen + Vec2(4, 4), 0})));
  }

  bool hasForm = true;
  bool limitsTracking = false;
};

TEST_F(ConsentFormTest, AFirstLaunchWaitsForTheAnswerAndASecondDoesNotAsk) {
  StartUntilAsked();
  // However long the player takes, the form must not time out, so the manager is still in progress
  // afterwards.
  platform.Advance(600);
  RunFrames(5);
  EXPECT_EQ(StatusOf<GDPRManager>(), ServiceStatus::IN_PROGRESS);

  TapButton("ConsentAcceptAll");
  EXPECT_EQ(FinishStart(), Outcome::INITIALIZED);
  // The two purposes with a switch get 1, the value of an accepted choice. The six mandatory ones
  // get 2, whatever the player taps.
  EXPECT_EQ(Consents().GetJson(),
            R"({"keys":["debug_maintain","first_party_analytics","third_party_analytics","in_app_monetisation",)"
            R"("user_acquisition_performance_opti","revenue_attribution","install_attribution",)"
            R"("product_functionality"],"values":[2,2,1,1,2,2,2,2]})");
  EXPECT_EQ(Engine::Scenes().FindObject("GDPR"), nullptr);

  RunSeconds(1);
  EXPECT_EQ(Recorded().Last("display_gdpr_popup").parameters["location"], "first_open");
  auto closed = Recorded().Last("close_gdpr_popup").parameters;
  EXPECT_EQ(closed["cmp_provider"], "Tarnic CMP");
  // The event carries the stored number for a purpose, while the field for the SDKs reduces it to
  // True or False.
  EXPECT_EQ(closed["consent_debug_maintain"], "2");
  EXPECT_EQ(closed["consent_in_app_monetisation_sent_to_sdk"], "True");
  EXPECT_EQ(Recorded().userProperties["gdpr_third_party_analytics"], "True");

  EXPECT_EQ(Relaunch(), Outcome::INITIALIZED);
  RunSeconds(1);
  EXPECT_THAT(Recorded().Names(), Not(Contains(HasSubstr("gdpr"))));
}

TEST_F(ConsentFormTest, APlayerDeclinesAndLaterChangesTheirMind) {
  StartUntilAsked();
  TapButton("ConsentCustomize");
  // The purposes with a switch come first, and the mandatory ones follow in alphabetical order.
  EXPECT_THAT(NamesUnder(Engine::Scenes().Find<MainPage>()->content->Object()),
              ElementsAre(kAds, kAnalytics, "debug_maintain", "first_party_analytics", "install_attribution",
                          "product_functionality", "revenue_attribution", "user_acquisition_performance_opti"));
  EXPECT_FALSE(CanTap("Switch debug_maintain"));
  // Nothing was switched on before saving, which shows that the switches of a first form start
  // off.
  TapButton("ConsentSave");
  FinishStart();
  EXPECT_THAT(Choices(), ElementsAre(0, 0));
  EXPECT_TRUE(Consents().GetConsent("debug_maintain"));

  int announcements = 0;
  // Added after the first answer, so the counter sees just the two forms that are reopened below.
  Gdpr().OnUserConsentChanged.Add(&Hub(), [&] { ++announcements; });
  Task<> form = Reopen();
  // A reopened form shows its switches directly, with no tap on ConsentCustomize. One tap turns
  // analytics on and leaves ads at 0.
  TapButton("Switch third_party_analytics");
  TapButton("ConsentSave");
  Await(form);
  EXPECT_THAT(Choices(), ElementsAre(0, 1));
  EXPECT_EQ(Recorded().Last("close_gdpr_popup").parameters["location"], "settings");

  form = Reopen();
  EXPECT_TRUE(IsOn(kAnalytics));
  EXPECT_FALSE(IsOn(kAds));
  TapButton("ConsentAcceptAll");
  EXPECT_TRUE(IsOn(kAds));
  // Accepting everything first moves the switches and closes the form a moment later, so the task
  // is not done right after the tap.
  EXPECT_FALSE(form.IsDone());
  Await(form, 0.4);
  EXPECT_THAT(Choices(), ElementsAre(1, 1));
  EXPECT_EQ(announcements, 2);
}

TEST_F(ConsentFormTest, LimitedAdTrackingLeavesOnlyWhatIsMandatory) {
  limitsTracking = true;
  StartUntilAsked();
  EXPECT_FALSE(CanTap("ConsentCustomize"));
  EXPECT_THAT(Body().Text(), HasSubstr("limited ad tracking"));
  TapButton("ConsentAcceptAll");
  FinishStart();
  // Even the button that accepts everything stores 0 for both choices while tracking is limited.
  EXPECT_THAT(Choices(), ElementsAre(0, 0));

  // Stores a yes behind the form's back, so that the 0 at the end has to come from saving the
  // form.
  Consents().FromDictionary({{kAds, 1}});
  const Task<> form = Reopen();
  EXPECT_FALSE(CanTap("Switch in_app_monetisation"));
  EXPECT_FALSE(CanTap("ConsentAcceptAll"));
  TapButton("ConsentSave");
  Await(form);
  EXPECT_THAT(Choices(), ElementsAre(0, 0));
}

TEST_F(ConsentFormTest, LinksOpenTheirPagesAndChoicesOutlastAVisitToThePartners) {
  // Only the address of the terms is replaced; the privacy link keeps its configured one, as the
  // list of opened addresses shows.
  OverrideSettings("TarnicServices/Core/GDPR", R"({"customTermsUrl": "https://example.com/our-terms"})");
  StartUntilAsked();
  TapLink(0);
  TapLink(1);
  // Lands in the text's box but on no link, so it must not add an address to the three expected at
  // the end.
  Tap(Body().GetRect().ScreenBounds().max - Vec2(100, 10));

  TapButton("ConsentCustomize");
  TapButton("Switch in_app_monetisation");
  // The button for the partners can be tapped only after the details of its purpose have been
  // opened.
  EXPECT_FALSE(CanTap("Partners in_app_monetisation"));
  TapButton("Details in_app_monetisation");
  TapButton("Partners in_app_monetisation");
  // The same parent object is read again on the second visit. It then holds 2 names rather than
  // 17, so the list is cleared between visits.
  const Ref<SceneObject> partners = Engine::Scenes().Find<PartnersPage>()->partnersParent;
  EXPECT_EQ(partners->Children().size(), 15U);
  TapButton("Policy Applovin");
  TapButton("ConsentBack");
  // The switch was turned on but not saved, so the choice has to outlast the change of pages.
  EXPECT_TRUE(IsOn(kAds));

  TapButton("Details in_app_monetisation");
  TapButton("Details third_party_analytics");
  TapButton("Partners third_party_analytics");
  EXPECT_THAT(NamesUnder(*partners), ElementsAre("Adjust", "GameAnalytics"));
  EXPECT_THAT(platform.openedUrls, ElementsAre("https://example.com/our-terms", "https://example.com/privacy",
                                               "https://example.com/partners/applovin/privacy"));
}

TEST_F(ConsentFormTest, OverlappingRequestsShareOneForm) {
  StartAcceptingAll();
  const Task<> first = Reopen();
  const Task<> second = Reopen();
  // The second request joins the form that is already open, and a single answer then completes
  // both tasks.
  EXPECT_EQ(Engine::Scenes().FindAll<GdprPopupBehaviour>().size(), 1U);

  TapButton("ConsentSave");
  Await(first);
  Await(second);
  // Nothing is left to tap, so no second form was queued behind the first.
  EXPECT_FALSE(CanTap("ConsentSave"));
}

TEST_F(ConsentFormTest, WithoutItsTemplateNothingIsStoredAndTheNextLaunchAsks) {
  hasForm = false;
  EXPECT_EQ(StartServices(), Outcome::INITIALIZED);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("[GDPRManager] GDPR_LAYOUT_Portrait not found in the Resources folder of the Package."));
  // An empty map, rather than a set of refusals, is what makes the next launch ask.
  EXPECT_THAT(Consents().GetConsentMap(), IsEmpty());

  hasForm = true;
  // The flag alone changes nothing in the running session; the restart prepares a runtime that has
  // the form.
  Restart();
  StartUntilAsked();
  EXPECT_TRUE(CanTap("ConsentCustomize"));
}

TEST_F(ConsentFormTest, TakesTheTextsOfTheCultureOrItsLanguageOrElseTheFirst) {
  OverrideSettings("TarnicServices/Core/GDPR", R"({"LanguageLocalisations": [
      {"isoCode": "en"}, {"isoCode": "pt-PT"}, {"isoCode": "pt"}]})");
  // An exact culture wins, then the bare language, then the first entry. So pt with BR takes pt
  // although pt-PT is listed earlier, and de takes en.
  const struct {
    const char* language;
    const char* region;
    const char* chosen;
  } cases[] = {{"pt", "PT", "pt-PT"}, {"pt", "BR", "pt"}, {"pt", "", "pt"}, {"de", "DE", "en"}};
  for (const auto& c : cases) {
    platform.device.language = c.language;
    platform.device.region = c.region;
    EXPECT_EQ(GdprConfig::Instance()->GetLanguageLocalisation()->isoCode, c.chosen) << c.language << c.region;
  }
}

TEST_F(ConsentFormTest, UsesTheLanguagesOwnFontWhereOneIsPackaged) {
  // The font is found by its asset name, so any readable font file will do as content. If that
  // file does not exist on the machine, value() throws and the test fails here.
  AddAsset("GDPRInternal/Fonts/NotoSansJP-Regular SDF.ttf",
           Files::Read("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf").value());
  platform.device.language = "ja";
  platform.device.region = "JP";
  StartUntilAsked();
  EXPECT_NE(Body().Style().family, FontFamily::Rounded);
  TapButton("ConsentAcceptAll");
  FinishStart();

  platform.device.language = "ko";
  // No font is packaged for Korean, so the text goes back to the rounded family. The form is left
  // unanswered, hence Forget.
  Reopen().Forget();
  EXPECT_EQ(Body().Style().family, FontFamily::Rounded);
}

class ConsentRecordTest : public ConsentFormTest {
 protected:
  /// The player's records, once the back end has that many.
  Json Records(std::size_t count) {
    // Waits for exactly this many records, since they arrive some time after the answer. A timeout
    // marks the test as failed but still returns whatever is there.
    EXPECT_TRUE(RunUntil([&] { return backend.State("consent")[DeviceId()].Items().size() == count; }));
    return backend.State("consent")[DeviceId()];
  }

  Testing::TestBackend backend{*this};
};

TEST_F(ConsentRecordTest, EveryAnswerArrivesAtTheBackEnd) {
  // The answer date is expected in local time with its offset, so 14:00 at +02:00 stands for 12:00
  // UTC.
  platform.zoneOffset = std::chrono::hours(2);
  // The screen is wider than tall, which selects the landscape layout named in the record.
  platform.screen = ScreenFacts::OfSize({960, 540});
  StartAcceptingAll();
  Json record = Records(1)[0];
  EXPECT_EQ(record["user_consent"][kAds].AsInt(), 1);
  EXPECT_THAT(record["answer_date"].AsString(), testing::MatchesRegex(R"(2026-03-02T14:00:..\.[0-9]{7}\+02:00)"));
  // The two fields checked above are taken out so that the rest can be compared as a whole; an
  // extra field would fail the test.
  record.Remove("user_consent");
  record.Remove("answer_date");
  EXPECT_EQ(record, Json::Parse(R"({"gdpr_provider": "Tarnic CMP", "notice_version": "Internal",
      "notice_id": "GDPR_LAYOUT_Landscape", "lat_user": "false", "language": "en"})"));

  Reopen().Forget();
  TapButton("Switch in_app_monetisation");
  TapButton("ConsentSave");
  // The fallback of -1 keeps a record without this field from passing as a refusal.
  EXPECT_EQ(Records(2)[1]["user_consent"][kAds].AsInt(-1), 0);
}

TEST_F(ConsentRecordTest, WithoutTranslationsTheFormStillWorksAndNamesNoLanguage) {
  OverrideSettings("TarnicServices/Core/GDPR", R"({"LanguageLocalisations": []})");
  StartAcceptingAll();
  EXPECT_FALSE(Records(1)[0].Contains("language"));
}

TEST_F(ConsentRecordTest, AFailingBackEndChangesNothingHereAndIsNotAskedAgain) {
  backend.SetFault("consent/set", Testing::Fault::ServerError);
  EXPECT_EQ(StartAcceptingAll(), Outcome::INITIALIZED);
  // Leaves ample time for a second attempt, so that the single request below proves there is none.
  RunSeconds(60);

  EXPECT_THAT(Choices(), ElementsAre(1, 1));
  EXPECT_EQ(backend.Requests("consent/set").size(), 1U);
  EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("consent/set")));
}

}  // namespace
}  // namespace Tarnic::GDPR
