/*
 * Builds the single panel that presents whichever enclosure is selected. From top to bottom it has
 * a stage with the animal and two paging arrows, a description, three milestones and a purchase
 * area with an owned and a locked version. The builders fill the enclosure view, through which the
 * UI controller can change the contents later. Paging runs as an animation on the stage, whose
 * event asks the controller for the neighbouring enclosure while the animal is invisible.
 */
#include "game/enclosures/enclos_controller.h"
#include "game/hud/panel_events.h"
#include "game/hud/screens/panel_parts.h"
#include "game/hud/screens/screens.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {

using namespace Theme;

namespace {

constexpr float kStageRadius = 22;
/// The band along the stage's top that the earnings and the rare badge take, which the animal keeps clear of.
constexpr float kStageTopBand = 54;

/// An arrow that slides the animal off the stage and its neighbour on.
void AddPager(const Node& stage, SceneObject& animal, UpgradePanelEvent& events, bool isNext) {
  // The name serves as both the animator state and the button's name, and the click handler keeps
  // a copy to play that state.
  const std::string name = isNext ? "NextEnclosure" : "PreviousEnclosure";
  const float away = isNext ? -150 : 150;

  Animator& animator = *stage.Object().Get<Animator>();
  // For the next animal, the old one slides to -150 and fades out by 0.1 s, jumps to 150 within a
  // millisecond, and slides back to 0 by 0.3 s. The event fires at 0.1 s, when the alpha is 0, so
  // neither the jump nor the change of picture is seen. If one of these times moves, the others
  // must follow.
  animator.AddState(name, 0.3f)
      .AnchoredPosition(animal, {{0, {0, 0}}, {0.1f, {away, 0}}, {0.101f, {-away, 0}}, {0.3f, {0, 0}, Ease::OutBack}})
      .Alpha(animal, {{0, 1}, {0.1f, 0}, {0.2f, 1}})
      .Event(0.1f, &events, isNext ? &UpgradePanelEvent::NextEnclos : &UpgradePanelEvent::PreviousEnclos);

  AddIconButton(stage, name, isNext ? "next" : "previous", Tone::Blue, 54)
      .Pin(isNext ? kRight : kLeft, isNext ? -10 : 10, -8)
      .OnClick(&animator, [&animator, name] {
        StaticSoundManagerWrapper::PlayClick();
        animator.Play(name);
      });
}

void AddStage(const Sheet& sheet, EnclosureView& view) {
  const auto stage = AddBox(sheet.body, "Stage", FlatBox(kWhite, kStageRadius)).Height(270).Shrinks().Clip();
  view.backgroundFondEnclosImg = stage;
  view.backgroundGradientEnclosImg =
      AddBox(stage, "Gradient", {.radius = kStageRadius, .top = kWhite.WithAlpha(0), .bottom = kWhite}).Stretch();
  view.backgroundEnclosImg = AddPicture(stage, "Scenery").Size(kSheetContentWidth, 200).Pin(kBottom);

  // However short the screen makes the stage, the animal stands below the band.
  const auto animal = AddNode(stage, "Animal").Stretch({88, 88, 0, 0});
  // The top margin keeps the portraits out of the band where the badge and the earnings lie.
  AddPortraits(animal, view.row, {0, 0, kStageTopBand, 4});
  view.row.FxSplash = AddSparkles(animal, 130);

  const auto rare = AddBox(stage, "Rare", RaisedBox(Tone::Purple, 14)).Row(4, {8, 12, 0, 4}).Height(42);
  view.rareSquare = rare.Pin(kTopLeft, 10, -10);
  AddIcon(rare, "gem", 28);
  AddHeading(rare, "Text", "RARE", 19, ShadesOf(Tone::Purple).dark);
  AddEarningsPill(stage, view.earnings, kParksEarnings).Pin(kTopRight, -10, -10);

  // The animator must be added before the pagers, because AddPager looks it up on the stage and
  // dereferences it. In the same way, the sheet's root must already carry its UpgradePanelEvent.
  // The pagers come after the animal, so their arrows are drawn over it.
  stage.Add<Animator>().UseRealTime().AddState("Rest");
  auto& events = *sheet.root.Object().Get<UpgradePanelEvent>();
  AddPager(stage, animal.Object(), events, false);
  AddPager(stage, animal.Object(), events, true);
}

/// Answers the milestone's picture.
Ref<UiImage> AddMilestone(const Node& parent, MilestoneView& view, const std::string& title, const std::string& icon) {
  const auto milestone = AddNode(parent, title).Height(70).Flex();
  const auto picture = AddIcon(milestone, icon, 42).Pin(kTopLeft, 0, -4);
  AddCaption(milestone, "Title", title).Stretch({50, 0, 2, 46}).AlignLeft();
  view.textColorEnclos = AddText(milestone, "Counter", "").Stretch({50, 0, 22, 22}).AlignLeft();

  const BoxStyle bar = FlatBox(kWhite, BoxStyle::kRound);
  view.fillBgImg = AddBox(milestone, "Track", bar).Height(12).DockBottom(3);
  view.pallierImgToFill = AddBox(view.fillBgImg, "Fill", bar).Stretch();
  view.pallierFX = AddSparkles(milestone, 80);
  return picture;
}

void AddMilestones(const Node& parent, EnclosureView& view) {
  // The order of the calls is the order on the card, and it has to match the indices: 0 for
  // bought, 1 for animals added, 2 for habitat grown.
  const auto card = AddCard(parent, "Milestones").Row(10, {14, 14, 9, 12});
  const auto addBar = [&] { view.separationBarImgs.push_back(AddBox(card, "Bar", FlatBox(kWhite, 1)).Size(2, 52)); };
  AddMilestone(card, view.milestones[0], "Opened", "ticket");
  addBar();
  view.pallierAnimalBonusImg = AddMilestone(card, view.milestones[1], "Family", "paw");
  addBar();
  // Just the sprite is kept from the habitat milestone, whereas the family milestone hands over
  // its image so that its picture can be replaced.
  view.nextPallierSprite = AddMilestone(card, view.milestones[2], "Habitat", "habitat")->GetSprite();
}

void AddProgress(const Node& parent, EnclosureView& view) {
  // The row of 78 is docked at the top and the income box of 84 at the bottom, which leaves 10
  // between them in the purchase area's 172.
  const auto progress = AddRow(parent, "Progress", kGap, {6, 0}).Height(78).DockTop();
  AddLevelBar(progress, view.row, 26, 28).Flex();
  const auto reward = AddWell(progress, "NextTier").Size(84, 76);
  view.nextPallierImg = AddPicture(reward, "Picture").Stretch({6, 6, 4, 20});
  view.textNextBonusPallier =
      AddHeading(reward, "Bonus", "", 20, ShadesOf(Tone::Green).dark).Size(84, 26).Pin(kBottom, 0, 2);

  const auto income = AddWell(parent, "Income").Size(216, 84).Pin(kBottomLeft).Column(0, {10, 0});
  AddLabel(income, "Title", "This animal earns", PlainText(kCaptionSize, kInk));
  view.row.TextCurrentBonus = AddText(income, "Value", "", 28).Tint(ShadesOf(Tone::Green).dark);
  view.row.FxGain = AddRisingIcon(income, "upgrade", 44);
}

void AddInvitation(const Node& parent) {
  // The locked version repeats the sizes and places of AddProgress, so the layout does not shift
  // when the animal is bought.
  const auto note = AddRow(parent, "Invitation", kGap, {10, 0}).Height(78).DockTop();
  AddIcon(note, "lock", 54);
  AddParagraph(note, "Text", "Animals move in one after another, and each raises your ticket price.", 19)
      .Flex()
      .AlignLeft();
  const auto teaser = AddWell(parent, "Teaser").Size(216, 84).Pin(kBottomLeft);
  AddText(teaser, "Text", "Who lives here?", 22).Stretch(10);
}

void AddPurchase(const Node& parent, const ScreenContext& context) {
  EnclosureView& view = context.views.upgradEnclos;
  const auto purchase = AddNode(parent, "Purchase").Height(172);
  // One panel serves all enclosures, so no index is known while it is built. It passes -1 where a
  // row of the list passes its own number, and leaves the choice of enclosure to the controller.
  const auto buy = [enclos = context.park.enclos] { enclos->UpgradeEnclos(-1); };
  const auto addSlot = [](const Node& holder) {
    // The offsets are half of 248 and half of 84, so the slot fits exactly into the bottom right
    // corner. A new size needs new offsets.
    return AddNode(holder, "Slot").Size(248, 84).CenterOn(kBottomRight, -124, 42);
  };

  view.row.UnlockPanel = AddLayer(purchase, "Owned");
  AddProgress(view.row.UnlockPanel, view);
  AddUpgradeControls(addSlot(view.row.UnlockPanel), view.row, "UpgradeEnclosure", 29, context.ui, buy);

  view.row.LockPanel = AddLayer(purchase, "Locked");
  AddInvitation(view.row.LockPanel);
  AddUnlockButton(addSlot(view.row.LockPanel), view.row, "UnlockEnclosure", 29, context.ui, buy);

  // The tutorial gets a third, empty slot in the same place as the two with buttons. It belongs to
  // neither the owned nor the locked layer, so it stays active whichever of them is shown.
  context.TeachWith(TutorialButton::BuyEnclosure, addSlot(purchase));
}

}  // namespace

void BuildEnclosurePanel(const Node& parent, const ScreenContext& context) {
  const Sheet sheet = AddSheet(parent, context.ui, "Enclosure", "???", Tone::Green,
                               [enclos = context.park.enclos] { enclos->CloseUIEnclos(); });
  context.TeachWith(TutorialButton::CloseEnclosure, sheet.closeButton);

  EnclosureView& view = context.views.upgradEnclos;
  view.root = sheet.root;
  view.row.PanelObject = sheet.body;
  // The sheet's title doubles as the animal's name, and the question marks stand there until a
  // name is set.
  view.row.TextName = sheet.title;
  AddStage(sheet, view);
  view.row.TextDescription = AddParagraph(sheet.body, "Description", "", 19).Height(48);
  AddMilestones(sheet.body, view);
  AddPurchase(sheet.body, context);
}

}  // namespace Vantoly
