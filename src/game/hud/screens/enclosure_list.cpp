/*
 * Builds the scrolling list of animals, with one card for each entry of the visuals. A card holds
 * its owned and its locked state on top of each other, together with a cover for animals that need
 * a bigger park, and the UI controller gets references to switch between them. A click on an owned
 * card opens that animal's panel, while the unlock button buys straight from the list.
 */
#include "game/enclosures/enclos_controller.h"
#include "game/hud/screens/panel_parts.h"
#include "game/hud/screens/screens.h"
#include "game/park/park_size.h"
#include "game/sound/sound_manager.h"

namespace Vantoly {

using namespace Theme;

namespace {

constexpr float kRowHeight = 128;
// The thumbnail starts at 10 and is 104 wide, so it ends at 114, and the texts start 10 further
// on.
constexpr float kBesideThumbnail = 124;
constexpr Vec2 kButtonSize{128, 58};

void AddThumbnail(const Node& card, UpgradePanel& row, const EnclosVisuData& visuals, bool isRare) {
  const BoxStyle ground{.radius = 14, .top = visuals.ColorBackground, .bottom = visuals.ColorBackgroundGradient};
  const auto thumbnail = AddBox(card, "Thumbnail", ground).Size(104, 104).Pin(kLeft, 10, 1);
  AddPortraits(thumbnail, row, 4);
  if (isRare) AddIcon(thumbnail, "gem", 32).CenterOn(kTopLeft, 12, -12);
}

Ref<SceneObject> AddNeedParkCover(const Node& card) {
  // The cover starts at 120, just past the thumbnail, so the animal can still be seen. It blocks
  // touches, which keeps the buttons under it from being clicked.
  const auto cover =
      AddBox(card, "NeedPark", WellBox(14)).Stretch({kBesideThumbnail - 4, 10, 11, 13}).Row().BlockTouches();
  AddIcon(cover, "balloon", 56);
  AddLabel(cover, "Text", "Ascend to a\nbigger park", PlainText(kBodySize, kInk)).AlignLeft();
  return cover;
}

void AddAnimalRow(const Node& list, const ScreenContext& context, int index) {
  const std::string number = std::to_string(index);
  // Both the card and its button use this handler. The index is copied into it, as the click comes
  // long after this call has returned.
  const auto show = [&ui = context.ui, index] {
    StaticSoundManagerWrapper::PlayClick();
    ui.OpenEnclosInterface(index);
  };

  UpgradePanel row;
  const auto card = AddCard(list, "Animal" + number).Height(kRowHeight);
  row.PanelObject = card;
  AddThumbnail(card, row, context.views.enclosVisuDatas[index], IsRareEnclos(index));
  row.TextName = AddText(card, "Name", "", 24).Stretch({kBesideThumbnail, 12, 8, kRowHeight - 38}).AlignLeft();
  row.TextDescription =
      AddParagraph(card, "Description", "", 15).Tint(kSoftInk).Stretch({kBesideThumbnail, 146, 38, 34});
  row.TextDescription->EditStyle().align = HorizontalAlign::Left;

  const auto owned = AddLayer(card, "ShowAnimal" + number);
  row.UnlockPanel = owned;
  AddIcon(owned, "coin", 24).Pin(kBottomLeft, kBesideThumbnail, 11);
  row.TextCurrentBonus = AddText(owned, "Income", "", 19)
                             .Tint(ShadesOf(Tone::Green).dark)
                             .Size(160, 26)
                             .AlignLeft()
                             .Pin(kBottomLeft, kBesideThumbnail + 28, 10);
  // The whole card opens the animal's panel; the button shows whether an upgrade awaits there.
  MakeButton(owned).OnClick(&context.ui, show);
  // The button is a child of the owned layer, so it disappears with that layer while the animal is
  // locked.
  row.ButtonUpgrade = AddButton(owned, "ImproveAnimal" + number, "")
                          .Size(kButtonSize.x, kButtonSize.y)
                          .Pin(kRight, -12, -12)
                          .OnClick(&context.ui, show);
  AddHeading(row.ButtonUpgrade, "Text", "UPGRADE", 19, ShadesOf(Tone::Green).dark);

  const auto locked = AddNode(card, "Locked").Size(kButtonSize.x, kButtonSize.y + 8).Pin(kRight, -12, -12);
  row.LockPanel = locked;
  // The index is passed on, so the purchase goes to this row's animal without its panel having
  // been opened.
  AddUnlockButton(locked, row, "UnlockAnimal" + number, 21, context.ui,
                  [enclos = context.park.enclos, index] { enclos->UpgradeEnclos(index); });

  row.FxSplash = AddFlash(card, CardBox().radius);
  // The cover is added last, so that it lies over everything else on the card. Covers and rows are
  // appended once per call and in the order of the animals, so one index finds the animal, its row
  // and its cover. The row is moved away here and cannot be used afterwards.
  context.views.upgradCenter.needParkObjects.push_back(AddNeedParkCover(card));
  context.views.upgradCenter.rows.push_back(std::move(row));
}

}  // namespace

void BuildEnclosureList(const Node& parent, const ScreenContext& context) {
  const Sheet sheet = AddSheet(parent, context.ui, "Animals", "Animals", Tone::Green,
                               [enclos = context.park.enclos] { enclos->CloseUIEnclos(); });
  context.views.upgradCenter.root = sheet.root;
  sheet.body.GetRect().EditHints().parentHeightLeftFree = kMoneyHeight;
  AddEarningsPill(AddRow(sheet.body, "Header"), context.views.upgradCenter.earnings, kParksEarnings);

  // Five rows of 128 with four gaps of 8 take 672, so the full height shows about five animals
  // before the list has to scroll.
  const auto list = AddScrollView(sheet.body, "AnimalList", 8).Height(680).Shrinks();
  for (int i = 0; i < std::ssize(context.views.enclosVisuDatas); ++i) AddAnimalRow(list->Content(), context, i);
}

}  // namespace Vantoly
