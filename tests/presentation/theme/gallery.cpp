/*
 * Fills a scene with a small 3D plaza and, over it, a canvas that shows the theme's controls.
 * BuildGallery adds the world first: ground, fountain and baked navigation surface, then the
 * agents that walk on it. Widgets::Build then lays out the screen from top to bottom. Nearly every
 * control passes its signal to Report, which writes the control's name and new value into one
 * shared status label. The tests read that label and find objects by the names given here, so
 * names, list order and start values are part of what they rely on.
 */
#include "gallery.h"

#include <fmt/format.h>

#include "engine/geometry/mesh_builder.h"
#include "engine/geometry/models.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/world/camera.h"
#include "engine/world/model_renderer.h"
#include "engine/world/scenery.h"
#include "presentation/theme/theme.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnic::Theme;

constexpr float kPlazaRadius = 4.2f;
constexpr float kFountainRadius = 1.6f;
constexpr int kWalkerCount = 10;

// Turns a point on the +z axis about the vertical, so 0 degrees gives (0, 0, radius) and the
// result stays at height 0.
Vec3 OnCircle(float degrees, float radius) { return FromEuler({0, degrees, 0}) * Vec3(0, 0, radius); }

/// Crosses the plaza again and again, which takes it round the fountain.
class Walker final : public Component {
 public:
  Walker(NavAgent& agent, float degrees) : _agent(agent), _degrees(degrees) {}

 private:
  // A path still being worked out counts as walking; without that check a new target could be set
  // before the last one had taken effect. Within 0.2 of the target counts as arrived.
  void Update() override {
    if (_agent->IsPathPending() || _agent->RemainingDistance() > 0.2f) return;
    // 160 rather than 180 degrees makes each walk a chord that misses the centre by 3.6 * cos 80°,
    // about 0.63. That is inside the fountain's radius of 1.6, so the path has to bend round it.
    // The targets repeat after nine walks, as 9 * 160 is four full turns.
    _degrees += 160;
    _agent->SetDestination(OnCircle(_degrees, kPlazaRadius - 0.6f));
  }

  Ref<NavAgent> _agent;
  float _degrees;
};

void AddPlaza(Scene& scene) {
  MeshBuilder ground;
  // The grass lies 0.02 below the path and both lie below height 0, so the two discs don't share a
  // plane and figures stand on top. Shapes::Disc is given the full width here, while
  // GroundShapes::Disc below is given the radius.
  ground.Add(Shapes::Disc(Vec2(80), 8), PaletteColor("grass"), {.at = {0, -0.04f, 0}});
  ground.Add(Shapes::Disc(Vec2(2 * kPlazaRadius), 32), PaletteColor("path"), {.at = {0, -0.02f, 0}});
  SceneObject& plaza = scene.Add("Plaza");
  auto& scenery = plaza.Add<Scenery>(std::make_shared<const Mesh>(ground.Build()));
  scenery.Add(FindModel("fountain"));
  // Twelve steps of 30 degrees close the ring, with trees at even steps and bushes at odd ones.
  // Its radius of 5.8 keeps the plants off the walkable floor, which ends at 4.2, so they need no
  // obstacles.
  for (int i = 0; i < 12; ++i) {
    scenery.Add(FindModel(i % 2 ? "bush_flowering" : "tree"),
                OnCircle(30.0f * static_cast<float>(i), kPlazaRadius + 1.6f));
  }

  NavGeometry walkable;
  walkable.AddFloor(GroundShapes::Disc({0, 0}, kPlazaRadius));
  // The obstacle must be in the geometry before Bake, which is what the agents' paths come from.
  walkable.AddObstacle(GroundShapes::Disc({0, 0}, kFountainRadius));
  plaza.Add<NavSurface>().Bake(walkable);
}

void AddWalker(Scene& scene, int index) {
  // Spreads the walkers evenly: with ten of them, index 3 starts at 108 degrees. The same angle
  // goes to Walker, whose first target is therefore 160 degrees further on.
  const float degrees = 360.0f * static_cast<float>(index) / kWalkerCount;
  SceneObject& walker = scene.Add("Walker").SetPosition(OnCircle(degrees, kPlazaRadius - 0.6f));
  // Body and hair are separate renderers on one object. Both get the full set of tints, so the
  // loop needn't know which model uses which.
  for (const char* model : {index % 2 ? "visitor_dress" : "visitor", index % 2 ? "hair_bun" : "hair_short"}) {
    auto& renderer = walker.Add<ModelRenderer>(FindModel(model));
    renderer.SetTint(Tint::Top, ShadesOf(static_cast<Tone>(index % 6)).base);
    renderer.SetTint(Tint::Skin, PaletteColor(index % 3 ? "peach" : "tan"));
    renderer.SetTint(Tint::Hair, PaletteColor(index % 4 ? "bark" : "amber"));
    renderer.SetTint(Tint::Bottom, PaletteColor("navy"));
    renderer.SetWalking(true);
  }
  auto& agent = walker.Add<NavAgent>();
  // Speeds run from 1.4 for index 0 to 2.3 for index 9, so the figures don't keep in step.
  agent.speed = 1.4f + 0.1f * static_cast<float>(index);
  agent.spread = 1.5f;
  walker.Add<Walker>(agent, degrees);
}

void AddWorld(Scene& scene) {
  // Aimed in front of the plaza, which so appears above the sheet.
  SceneObject& eye = scene.Add("Camera").SetPosition({0, 0, -10}).SetRotation(FromEuler({38, 0, 0}));
  // The camera looks at the ground 10 units before the fountain, tilted by 38 degrees, which puts
  // the fountain 10 * sin 38°, about 6.2 units, above the middle of the view.
  eye.Add<Camera>().SetOrthographicSize(10.5f);
  AddPlaza(scene);
  for (int i = 0; i < kWalkerCount; ++i) AddWalker(scene, i);
}

/// Reports the links tapped in the label beside it.
class LinkTaps final : public Component, public PointerHandler {
 public:
  Signal<std::string> linkTapped;

 private:
  // Needs a Label on the same object. A click beside every link finds none and raises nothing.
  void OnPointerClick(const PointerEvent& event) override {
    if (const auto link = Object().Get<Label>()->LinkAt(event.position)) linkTapped.Raise(*link);
  }
};

class Widgets final : public UiComponent {
 public:
  void Build() {
    const auto screen = AddSafeArea(*this);
    const auto money = AddPill(screen, "Money").Pin(kTopLeft, kGap, -kGap);
    AddIcon(money, "coin");
    AddHeading(money, "Amount", "12.3k");
    AddIconButton(screen, "OpenDialog", "gear").Pin(kTopRight, -kGap, -kGap).OnClick(this, &Widgets::OpenDialog);

    const auto sheet = AddPanel(screen, "Sheet").DockBottom(kGap, kGap).Height(570).Column(0, {12, 12, 38, 16});
    AddRibbon(sheet, "Title", "Gallery", Tone::Blue).CenterOn(kTop);
    // Made before the controls, because the handlers that Report adds write to it.
    _status = AddCaption(sheet, "Status", "Try anything");
    const Ref<UiRect> list = AddScrollView(sheet, "List", kGap, {kGap, 14}).Flex()->Content();
    AddButtons(list);
    AddInputs(list);
    AddRichText(list);
    for (int i = 1; i <= 6; ++i) AddListRow(list, i);
  }

 private:
  template <class... Args>
  void Report(const std::string& name, Signal<Args...>& signal) {
    // The fold starts from the name and appends ": value" for each argument, so a click gives
    // "Buy" and a switch gives "Music: false". The name is captured by value because callers pass
    // temporaries that are gone when the signal is raised.
    signal.Add(this, [this, name](Args... values) { _status->SetText((name + ... + fmt::format(": {}", values))); });
  }

  void AddButtons(const Node& list) {
    const auto grid = AddNode(list, "Buttons").Grid(3, 8);
    // Only the first entry spells out std::tuple; the element type is deduced from it and the
    // other braces convert to it.
    for (const auto& [name, tone, icon] : {std::tuple{"Buy", Tone::Green, "coin"},
                                           {"Info", Tone::Blue, ""},
                                           {"Rare", Tone::Purple, "gem"},
                                           {"Claim", Tone::Gold, ""},
                                           {"Refuse", Tone::Red, ""},
                                           {"Locked", Tone::Orange, "lock"}}) {
      Report(name, AddButton(grid, name, name, tone, icon)->clicked);
    }
    grid.Object().Find("Locked")->Get<Button>()->SetInteractable(false);
    AddBadge(*grid.Object().Find("Rare"), "New", "NEW").CenterOn(kTopRight, -24, -2);
  }

  void AddInputs(const Node& list) {
    const auto switches = AddRow(list, "Switches", 8);
    Report("Music", AddSwitch(switches, "Music", true)->valueChanged);
    Report("Agree", AddCheckBox(switches, "Agree", true)->valueChanged);
    const auto volume = AddSlider(switches, "Volume").Flex();
    // The range is set before the value because values are clamped to it. The start value is set
    // silently and before Report, so the status still reads "Try anything" when the gallery opens.
    volume->SetRange(0, 10);
    volume->SetWholeNumbers(true);
    volume->SetValueSilently(4);
    Report("Volume", volume->valueChanged);
    const auto dial = AddBox(switches, "Dial", WellBox(BoxStyle::kRound)).Size(48, 48);
    const auto hand = AddBox(dial, "Hand", FlatBox(ShadesOf(Tone::Orange).base, BoxStyle::kRound)).Stretch(4);
    hand->SetFillMethod(FillMethod::Radial);
    // A radial fill of 0.7 covers 252 of 360 degrees.
    hand->SetFillAmount(0.7f);

    const auto fields = AddRow(list, "Fields", 8);
    // The dropdown reports the index, not the text: choosing "Flamingo" shows "Animal: 2". The
    // tests count on this order.
    const std::vector<std::string> animals{"Lion", "Zebra", "Flamingo", "Panda", "Otter", "Koala", "Tiger", "Seal"};
    Report("Animal", AddDropdown(fields, "Animal", animals).Flex()->valueChanged);
    const auto name = AddTextField(fields, "Name", "Name it…").Flex();
    // Reports when editing ends, not at each typed character.
    Report("Name", name->editEnded);
  }

  void AddRichText(const Node& list) {
    const auto text = AddParagraph(
        AddCard(list, "RichText").Column(0, {16, 12}), "Body",
        "Text can be <b>bold</b>, <i>italic</i>, <color=#C62828>coloured</color>, <size=140%>large</size> or "
        "<size=15>small</size>, have <u><link=\"terms\">links</link></u>, and say café, Ωμέγα, зоопарк ★.");
    // What is reported is the id in the link tag, "terms", not the visible word "links".
    Report("Link", text.BlockTouches().Add<LinkTaps>().linkTapped);
  }

  void AddListRow(const Node& list, int level) {
    const auto card = AddCard(list, "Row").Row(kGap, {12, 12, 10, 13});
    AddIcon(AddWell(card, "Portrait").Size(68, 68), "paw", 50);
    const auto middle = AddColumn(card, "Middle", kSmallGap).Flex();
    // Row 2 gets a text too long for its column, to show how a label copes with it.
    AddText(middle, "Level", level == 2 ? "A name that has to shrink to fit" : fmt::format("Level {}", level))
        .AlignLeft();
    AddProgressBar(middle, "Progress")->SetValue(static_cast<float>(level) / 6);
    // The cards are all called "Row", so the level goes into the button's name to let each be
    // found and reported by itself. Level 3 gives "Upgrade3", the price "30" and a half-full bar.
    const std::string name = fmt::format("Upgrade{}", level);
    Report(name, AddButton(card, name, fmt::format("{}0", level), Tone::Green, "coin").Width(124)->clicked);
  }

  void OpenDialog() {
    const Dialog dialog = AddDialog(*this, "Dialog", "Welcome back!");
    // Holds the root by value, since the local dialog is gone by the time a button is tapped. The
    // close button, "Collect" and "Later" share this action, and each removes the whole dialog.
    const auto close = [root = Ref<SceneObject>(dialog.root)] { root->Destroy(); };
    AddCloseButton(dialog.panel).OnClick(this, close);
    AddParagraph(dialog.panel, "Message", "A dialog dims the screen and is as high as what is put in it.");
    const auto amount = AddWell(dialog.panel, "Amount").Row(kGap, kGap);
    AddIcon(amount, "coin", 60);
    AddHeading(amount, "Figure", "4.56M", kTitleSize);
    AddButton(dialog.panel, "Collect", "COLLECT").OnClick(this, close);
    AddLinkButton(dialog.panel, "Later", "No, thanks").OnClick(this, close);
  }

  Ref<Label> _status;
};

}  // namespace

void BuildGallery(Scene& scene) {
  AddWorld(scene);
  MakeCanvas(scene.Add("Widgets")).Add<Widgets>().Build();
}

}  // namespace Testing
