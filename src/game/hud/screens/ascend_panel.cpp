/*
 * Builds the sheet that compares the parks, and the balloon flight that covers the change from one
 * park to the next. The sheet gets one card for each ascend level, and the widgets that change
 * later are stored in the ascend view for the UI controller. The flight is a hidden layer with one
 * timed clip, whose events close the sheet behind the clouds and finally hide the layer again.
 */
#include "game/hud/panel_events.h"
#include "game/hud/screens/panel_parts.h"
#include "game/hud/screens/screens.h"
#include "game/park/ascend_controller.h"
#include "game/park/park_size.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {

using namespace Theme;

namespace {

constexpr float kCardHeight = 122;
constexpr std::array<const char*, kAscendCount> kParkNames = {"Petting Garden", "Town Zoo", "Wildlife Park",
                                                              "Grand Safari", "World of Wonders"};

void AddNewAnimals(const Node& card, AscendView& view, int ascend) {
  // A card shows just the enclosures its park adds. If parks 0 and 1 had 4 and 7 enclosures, card
  // 1 would show 4, 5 and 6. Card 0 asks for the count at -1, so EnclosCountAt has to accept that.
  // As each card starts where the one before it ended, animalImgs stays in the order of the
  // enclosures.
  const int first = EnclosCountAt(ascend - 1);
  const auto animals = AddRow(card, "Animals", 4).Stretch({12, 152, 48, 14});
  for (int i = first; i < EnclosCountAt(ascend); ++i) {
    const BoxStyle ground =
        IsRareEnclos(i) ? FlatBox(Lerp(ShadesOf(Tone::Purple).light, kWhite, 0.45f), 12) : WellBox(12);
    view.animalImgs.push_back(AddPicture(AddBox(animals, "Animal", ground).Height(60).Flex(), "Portrait").Stretch(2));
  }
}

void AddParkCard(const Node& parent, const ScreenContext& context, int ascend) {
  // The reference is good until another row is added, since the vector may then move its elements,
  // so it must not be kept after this call.
  UpgradePanel& row = context.views.ascend.rows.emplace_back();
  const auto card = AddCard(parent, kParkNames[ascend]).Height(kCardHeight);
  row.PanelObject = card;
  if (ascend == 1) context.tutorial.panelSubject = card.GetRect();

  const auto heading = AddRow(card, "Heading", 4).Stretch({14, 152, 10, 78});
  row.TextName = AddText(heading, "Name", kParkNames[ascend], 22).Flex().AlignLeft();
  AddIcon(heading, "ticket", 30);
  row.TextCurrentBonus = AddText(heading, "Multiplier", "", 20).Tint(ShadesOf(Tone::Purple).dark);
  AddNewAnimals(card, context.views.ascend, ascend);

  // The price button and the \"Reached\" mark share this slot: they are the row's UpgradePartPanel
  // and MaxPanel, which are meant to be shown in turn.
  const auto slot = AddNode(card, "Slot").Size(130, 84).Pin(kRight, -12, 0);
  const PriceButton buy = AddPriceButton(slot, "AscendTo" + std::to_string(ascend), "ASCEND", Tone::Purple, 21);
  // NextAscend takes no park number, so the buttons on all cards do the same thing, whichever park
  // they stand beside. The controller is captured by itself because the handler outlives the
  // context.
  row.ButtonUpgrade = buy.button.OnClick(&context.ui, [controller = context.park.ascend] {
    StaticSoundManagerWrapper::PlayClickUnlock();
    controller->NextAscend();
  });
  row.UpgradePartPanel = buy.button;
  row.TextNextPrice = buy.price;

  const auto reached = AddColumn(slot, "Reached", 0).Stretch();
  AddIcon(reached, "rosette", 60);
  AddText(reached, "Text", "Reached", kCaptionSize);
  row.MaxPanel = reached;
}

}  // namespace

void BuildAscendPanel(const Node& parent, const ScreenContext& context) {
  const Sheet sheet = AddSheet(parent, context.ui, "Ascend", "Ascend", Tone::Purple);
  context.views.ascend.root = sheet.root;
  AddParagraph(sheet.body, "Advice", "Leave your money and upgrades behind for new animals and dearer tickets.", 19);
  // A short screen scrolls the cards rather than push the first ones off it.
  const float allCards = kAscendCount * (kCardHeight + kSheetGap) - kSheetGap;
  // Five cards of 122 make 610, plus the four gaps between them. The last card has no gap below
  // it, which is why one is subtracted.
  const auto cards = AddScrollView(sheet.body, "Parks", kSheetGap).Height(allCards).Shrinks();
  for (int ascend = 0; ascend < kAscendCount; ++ascend) AddParkCard(cards->Content(), context, ascend);
}

void BuildAscendFlight(const Node& parent, const ScreenContext& context) {
  constexpr int kPassenger = 1;
  // The flight fades in until 0.45 s, stays opaque until 2.2 s and has faded out at 2.7 s. The
  // ascend interface is closed at kCovered, the first moment at which the layer hides it, so an
  // earlier event would let the player see the change. kEnd is both the length of the state and
  // the time of the event that deactivates the layer, so they have to move together.
  constexpr float kCovered = 0.45f;
  constexpr float kClearing = 2.2f;
  constexpr float kEnd = 2.7f;

  const auto flight = AddLayer(parent, "AscendFlight").Hidden();
  CatchTouches(flight);
  context.views.transitionFlying = flight;

  const auto clouds = AddSky(flight);
  const auto balloon = AddNode(flight, "Balloon").Pin(kCenter);
  AddPicture(balloon, "Passenger", context.views.enclosVisuDatas.at(kPassenger).AnimalSprite)
      .Size(84, 84)
      .Pin(kCenter, 0, -138);
  AddIcon(balloon, "balloon_large", 460).Pin(kCenter);
  const auto heading = AddHeading(flight, "Text", "Up and away!", 54, ShadesOf(Tone::Blue).dark).CenterOn({0.5f, 0.2f});

  auto& events = flight.Add<TransitionAscendEvent>(context.ui);
  flight.Add<Animator>()
      .AddState("Flying", kEnd)
      .Alpha(flight.Object(), {{0, 0}, {kCovered, 1}, {kClearing, 1}, {kEnd, 0}})
      .AnchoredPosition(clouds.Object(), {{0, {0, 380}}, {kEnd, {0, -380}, Ease::Linear}})
      .AnchoredPosition(
          balloon.Object(),
          {{0, {-90, -800}}, {0.9f, {0, 40}, Ease::OutCubic}, {1.8f, {20, 120}}, {kEnd, {120, 850}, Ease::InCubic}})
      .Rotation(balloon.Object(), {{0, {0, 0, 8}}, {1, {0, 0, -5}}, {1.9f, {0, 0, 4}}, {kEnd, {0, 0, -8}}})
      .UniformScale(heading.Object(), {{0.5f, 0}, {0.9f, 1, Ease::OutBack}})
      .Event(kCovered, &events, &TransitionAscendEvent::CloseAscendInterface)
      .Event(kEnd, &events, &TransitionAscendEvent::CloseTransitionFlying);
}

}  // namespace Vantoly
