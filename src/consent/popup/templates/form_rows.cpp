/*
 * Builds the two kinds of list row on a scene object that the caller supplies. Both builders lay
 * out a card on that object, add a behaviour component to it, and hand the component references to
 * the controls it will drive. Clicks go back to the same component, so the row's state and its
 * reactions live there and not here. The object's name doubles as the first title and as part of
 * the control names, so it must be set before a builder runs.
 */
#include "consent/popup/templates/form_rows.h"

#include "consent/popup/pages/partners_page.h"
#include "consent/popup/pages/purpose_behaviour.h"
#include "presentation/theme/marks.h"
#include "presentation/theme/theme.h"

namespace Tarnic::GDPR {

using namespace Theme;

namespace {

constexpr float kArrowSize = 20;
constexpr float kDetailSize = 18;

Element<UiImage> MakeCard(SceneObject& root) {
  const Element card(Node(root).Add<UiImage>());
  card->SetBox(CardBox());
  return card;
}

/// Gives a link the look of the lists, and answers its text.
Ref<Label> StyleLink(const Element<Button>& link) {
  // Returned so that the caller can store the label, not the button, in its behaviour.
  const Ref<Label> label = LabelOf(link);
  label->EditStyle().size = kDetailSize;
  label->SetColor(ShadesOf(Tone::Blue).dark);
  return label;
}

}  // namespace

void BuildPurposeRow(SceneObject& root) {
  const auto card = MakeCard(root).Column(0, {16, 14, 4, 8});
  auto& row = root.Add<PurposeBehaviour>();

  // The whole header is the button, so a tap beside the arrow also counts as a click on it.
  const auto header = MakeButton(AddRow(card, "Details " + root.Name(), kGap, {0, 6}));
  header.OnClick(&row, &PurposeBehaviour::ClickOnArrow);
  row.arrowDown = AddMark(header, Mark::Chevron, kArrowSize, kWood);
  // The same chevron drawn twice, this one turned half round, so that the behaviour holds one mark
  // for each direction.
  row.arrowUp = AddMark(header, Mark::Chevron, kArrowSize, kWood).Rotate(180);

  const auto captions = AddColumn(header, "Captions", 0).Flex();
  row.titleLabel = AddText(captions, "Title", root.Name()).AlignLeft();
  row.legitimateInterestLabel = AddParagraph(captions, "Reason", "Always on", kCaptionSize).AlignLeft().Tint(kSoftInk);
  row.toggleHolder = AddSwitch(header, "Switch " + root.Name());
  // ClickOnToggle takes no argument, so the new state is dropped here.
  row.toggleHolder->valueChanged.Add(&row, [&row](bool /*isOn*/) { row.ClickOnToggle(); });

  row.descriptionLabel = AddParagraph(card, "Description", "", kDetailSize).AlignLeft().Tint(kSoftInk);
  row.partnersLabel = StyleLink(
      AddLinkButton(card, "Partners " + root.Name(), "Partners").OnClick(&row, &PurposeBehaviour::ClickOnPartners));
}

void BuildPartnerRow(SceneObject& root) {
  const auto card = MakeCard(root).Row(kGap, {18, 6, 2, 6});
  auto& line = root.Add<PartnerLineBehaviour>();
  line.partnerNameLabel = AddText(card, "Name", root.Name()).AlignLeft().Flex();
  line.linkToUrlLabel = StyleLink(AddLinkButton(card, "Policy " + root.Name(), "Privacy policy")
                                      .OnClick(&line, &PartnerLineBehaviour::ClickOnLink));
}

}  // namespace Tarnic::GDPR
