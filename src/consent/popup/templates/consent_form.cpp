/*
 * Builds the consent form in code and registers it as one template for each orientation.
 * RegisterConsentTemplates must run before the popup controller's ShowPopup, which finds the form
 * by name and logs an error without it. BuildForm sets up the canvas, the background and three
 * hidden pages, then hands the pages to GdprPopupBehaviour, which shows one at a time. PageBuilder
 * makes a page's panel and fills in the fields that its Init reads later, so they have to be set
 * while the form is built.
 */
#include "consent/popup/templates/consent_form.h"

#include "consent/popup/gdpr_popup_behaviour.h"
#include "consent/popup/gdpr_tarnic_popup_controller.h"
#include "consent/popup/pages/first_page.h"
#include "consent/popup/pages/main_page.h"
#include "consent/popup/pages/partners_page.h"
#include "consent/popup/templates/form_rows.h"
#include "presentation/theme/effects.h"

// The texts here only show where a translation is missing; the real ones are in the settings.

namespace Tarnic::GDPR {

using namespace Theme;

namespace {

/// Above the loading screen and every view of the game.
constexpr int kSortOrder = 2000;
constexpr Insets kListPadding{4, 10, 4, 8};
/// What a page leaves free of a short screen, for its title, which stands out of its top.
constexpr float kPageMargin = 4 * kGap;

/// What differs between the two orientations.
struct Layout {
  std::string_view notice;
  Vec2 referenceSize;
  // For the first page; the main and partners pages take listSize.
  Vec2 welcomeSize;
  Vec2 listSize;
  // Puts the first page's guide beside its text, and its buttons in a row.
  bool isWide;
};

// RegisterConsentTemplates keeps references to these entries in its lambdas, which works because
// the array lives as long as the program.
constexpr Layout kLayouts[] = {
    {GdprTarnicPopupController::kPortraitNotice, kReferenceSize, {kDialogWidth, 720}, {500, 852}, false},
    {GdprTarnicPopupController::kLandscapeNotice, {kReferenceSize.y, kReferenceSize.x}, {840, 410}, {840, 470}, true}};

/// A titled panel that becomes a page of type `Page`, and adds texts to it that the page translates.
template <class Page>
class PageBuilder {
 public:
  PageBuilder(const Node& parent, const std::string& name, Vec2 size)
      : panel(
            AddPanel(parent, name).Pin(kCenter, 0, -kGap).Size(size.x, size.y).Column(kGap, {22, 22, 46, 26}).Hidden()),
        page(panel.Add<Page>()) {
    panel.GetRect().EditHints().parentHeightLeftFree = kPageMargin;
  }

  void Translate(const Node& holder, std::string key, std::string latKey = {}) const {
    // Both lists are needed: localizedTexts gives the label its words, pageTexts the language's
    // font.
    page.localizedTexts.push_back({LabelOf(holder), std::move(key), std::move(latKey)});
    page.pageTexts.push_back(LabelOf(holder));
  }

  void AddTitle(const std::string& text, std::string key, Tone tone) const {
    Translate(AddRibbon(panel, "Title", text, tone).CenterOn(kTop).MaxWidth(kDialogWidth - 2 * kMargin),
              std::move(key));
  }

  /// Takes the room that is left in `parent`, and answers its content.
  [[nodiscard]] Ref<ContentSizeManager> AddList(const Node& parent, float gap) const {
    const Element<ScrollView> view = AddScrollView(parent, "List", gap, kListPadding).Flex();
    // A page with texts needs its list, because Init ends in ScrollToTopSoon, which moves this
    // bar.
    page.verticalScrollbar = view->Bar(1);
    // Sits on the scrolled content, so that ForceResize lays out the rows and not the view around
    // them.
    return view->Content()->Object().template Add<ContentSizeManager>();
  }

  Element<Button> AddAction(const Node& parent, const std::string& name, const std::string& text, Tone tone,
                            void (Page::*action)(), std::string key, std::string latKey = {}) const {
    // The click goes to the page, which lives on the panel, and not to the builder, which is gone
    // once the page is built.
    const Element<Button> button = AddButton(parent, name, text, tone).OnClick(&page, action);
    Translate(button, std::move(key), std::move(latKey));
    return button;
  }

  // Declared before page, because members are set up in this order and the page is added to the
  // panel.
  const Element<UiImage> panel;
  Page& page;
};

/// The park's guide, waving from a window.
Element<UiImage> AddGuide(const Node& parent, float size) {
  constexpr float kFrame = 3;
  const Element<UiImage> window = AddBox(
      parent, "Guide",
      {.radius = 20, .top = ShadesOf(Tone::Blue).light, .bottom = kPaper, .border = kFrame, .borderColor = kWood});
  AddIcon(window, "guide", size).Pin(kBottom, 0, kFrame - 2);
  return window;
}

Ref<AbstractPage> AddFirstPage(const Node& parent, const Layout& layout) {
  const PageBuilder<FirstPage> builder(parent, "FirstPage", layout.welcomeSize);
  FirstPage& page = builder.page;
  builder.AddTitle("Welcome!", "FIRST_PAGE_TITLE", Tone::Orange);
  PopWhenShown(builder.panel);

  const Element<> message = AddNode(builder.panel, "Message").Flex();
  if (layout.isWide) {
    message.Row(kMargin).GetRect().OwnLayout()->EditSettings().stretchAcross = true;
    AddGuide(message, 230).Width(250);
  } else {
    AddGuide(message.Column(), 178).Height(190);
  }
  page.contentSizeManager = builder.AddList(message, kGap);
  const Node content = page.contentSizeManager;
  builder.Translate(AddText(content, "Headline", "Your privacy", kButtonSize), "FIRST_PAGE_HEADLINE");
  page.bodyLabel = AddParagraph(content, "Body", "May we use your data for ads and analytics?", 20).Tint(kSoftInk);
  // Being the bodyLabel, this text also gets the links, which are marked after its translation is
  // set.
  builder.Translate(page.bodyLabel, "FIRST_PAGE_BODY", "FIRST_PAGE_BODY_LAT");

  const Element<> buttons = AddNode(builder.panel, "Buttons");
  const auto accept = builder.AddAction(buttons, "ConsentAcceptAll", "Accept all", Tone::Green, &FirstPage::AcceptAll,
                                        "ACCEPT_ALL", "CONTINUE");
  const auto customize = builder.AddAction(buttons, "ConsentCustomize", "Let me choose", Tone::Blue,
                                           &FirstPage::CustomizeConsent, "FIRST_PAGE_CUSTOMIZE");
  // FirstPage::Init hides this button with limited ad tracking, which leaves accept as the one way
  // on.
  page.goToDetails = customize;
  if (layout.isWide) {
    buttons.Row();
    customize.Flex();
    // Accept was added first, which puts it ahead of customize in the column; in the row it moves
    // to the end.
    accept.Flex().Object().SetAsLastSibling();
  } else {
    buttons.Column();
  }
  return page;
}

Ref<AbstractPage> AddMainPage(const Node& parent, const Layout& layout) {
  const PageBuilder<MainPage> builder(parent, "MainPage", layout.listSize);
  MainPage& page = builder.page;
  builder.AddTitle("Privacy", "MAIN_PAGE_TITLE", Tone::Blue);

  page.bodyLabel = AddParagraph(builder.panel, "Body", "Choose what your data is used for.", 18).Tint(kSoftInk);
  builder.Translate(page.bodyLabel, "MAIN_PAGE_BODY", "MAIN_PAGE_BODY_LAT");
  page.content = builder.AddList(builder.panel, 6);
  page.purposeTemplate = BuildPurposeRow;

  const Element<> choices = AddRow(builder.panel, "BotHolder");
  builder.AddAction(choices, "ConsentSave", "Save", Tone::Blue, &MainPage::ValidateChoices, "MAIN_PAGE_SAVE").Flex();
  builder.AddAction(choices, "ConsentAcceptAll", "Accept all", Tone::Green, &MainPage::AcceptAll, "ACCEPT_ALL").Flex();
  page.botHolder = choices;
  // Takes the place of botHolder with limited ad tracking. It can share ValidateChoices, because
  // GetConsent already refuses the optional purposes then.
  page.botHolderLat =
      builder.AddAction(builder.panel, "ConsentSave", "Continue", Tone::Green, &MainPage::ValidateChoices, "CONTINUE");
  return page;
}

Ref<AbstractPage> AddPartnersPage(const Node& parent, const Layout& layout) {
  const PageBuilder<PartnersPage> builder(parent, "PartnersPage", layout.listSize);
  PartnersPage& page = builder.page;
  builder.AddTitle("Partners", "DETAIL_PAGE_TITLE", Tone::Blue);

  // Not set as bodyLabel, so this page marks no links and takes no taps on its text.
  builder.Translate(AddParagraph(builder.panel, "Body", "", 18).Tint(kSoftInk), "DETAIL_PAGE_BODY");
  page.contentScrollView = builder.AddList(builder.panel, 8);
  // The lines go straight into the scrolled content. ClosePage destroys all children there, so
  // anything else put in it would be lost as well.
  page.partnersParent = page.contentScrollView->Object();
  page.partnerLineTemplate = BuildPartnerRow;
  builder.AddAction(builder.panel, "ConsentBack", "Back", Tone::Blue, &PartnersPage::ClosePage, "DETAIL_PAGE_BACK");
  return page;
}

void BuildForm(SceneObject& root, const Layout& layout) {
  MakeCanvas(root, kSortOrder)->SetReferenceSize(layout.referenceSize, kLeastScale);
  AddSky(root);
  AddMeadow(root);
  CatchTouches(root);
  const Element<> area = AddSafeArea(root);
  // The order must be that of PageName, whose value is the index that SwitchPage uses.
  root.Add<GdprPopupBehaviour>(
      GdprPopupBehaviour::Pages{AddFirstPage(area, layout), AddMainPage(area, layout), AddPartnersPage(area, layout)});
}

}  // namespace

void RegisterConsentTemplates() {
  for (const Layout& layout : kLayouts) {
    // Portrait gives "GDPRInternal/GDPR_LAYOUT_Portrait", the same name that ShowPopup puts
    // together.
    Templates().Register(std::string(GdprTarnicPopupController::kTemplateFolder).append(layout.notice),
                         [&layout](SceneObject& root) { BuildForm(root, layout); });
  }
}

}  // namespace Tarnic::GDPR
