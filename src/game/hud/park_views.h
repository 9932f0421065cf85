#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/visuals/label.h"
#include "engine/ui/visuals/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "game/hud/enclos_visu_data.h"

// The widgets that the builders in `screens/` hand to the `UiController`.

namespace Vantoly {

/// Something for sale on a panel. A row leaves out what it does not show.
struct UpgradePanel {
  Ref<SceneObject> PanelObject;
  Ref<Label> TextName;
  Ref<Label> TextDescription;
  Ref<Label> TextCurrentLevel;
  Ref<Label> TextLevelMax;
  Ref<Label> TextNextPrice;
  Ref<Label> TextUnlockPrice;
  Ref<Label> TextCurrentBonus;
  Ref<Button> ButtonUpgrade;
  Ref<Button> ButtonUnlock;
  Ref<Engine::Slider> Slider;
  /// Shown while there is a next level, and once there is none.
  Ref<SceneObject> UpgradePartPanel;
  Ref<SceneObject> MaxPanel;
  /// Shown after the first purchase, and before it.
  Ref<SceneObject> UnlockPanel;
  Ref<SceneObject> LockPanel;
  Ref<UiImage> UnlockImg;
  Ref<UiImage> LockImg;
  /// Effects that play whenever they become active.
  Ref<SceneObject> FxSplash;
  Ref<SceneObject> FxGain;
};

/// A cashier's progress, floating over the lane.
struct LaneGauge {
  Ref<UiImage> fill;
  Ref<UiImage> background;
};

/// What is on the screen while no panel is open.
struct HudView {
  Ref<CanvasGroup> mainPanel;
  Ref<SceneObject> topManagerGo;
  Ref<SceneObject> earningsSlotBar;
  Ref<Label> textMoney;
  Ref<Label> textEarnings;
  Ref<Label> textTicketCost;
  /// Its twin on the lanes panel, where the top bar is hidden.
  Ref<Label> textDebugTicketCost;
  Ref<UiRect> verticalLayout;
  std::vector<LaneGauge> fillAmountEntries;

  // The hints that something is affordable.
  Ref<SceneObject> enclosureHint;
  Ref<SceneObject> enclosureMarker;
  Ref<SceneObject> laneHint;
  Ref<SceneObject> busHint;
  Ref<SceneObject> notifCanAscend;
  std::vector<Ref<Component>> meshNotif;
};

/// The park's earnings on a panel that hides the HUD's own.
struct EarningsView {
  Ref<Label> text;
  /// What the figure is counted by: a minute, or a ticket.
  Ref<Label> unit;
  Ref<SceneObject> moneyFx;
};

/// The list of all enclosures.
struct EnclosureListView {
  Ref<SceneObject> root;
  std::vector<UpgradePanel> rows;
  /// Covers each row that needs a bigger park.
  std::vector<Ref<SceneObject>> needParkObjects;
  EarningsView earnings;
};

/// One of the three milestones of an enclosure: bought, animals added, habitat grown.
struct MilestoneView {
  Ref<UiImage> pallierImgToFill;
  Ref<UiImage> fillBgImg;
  /// The counter, in the animal's colour.
  Ref<Label> textColorEnclos;
  Ref<SceneObject> pallierFX;
};

/// The panel of one enclosure.
struct EnclosureView {
  Ref<SceneObject> root;
  UpgradePanel row;
  EarningsView earnings;
  Ref<SceneObject> rareSquare;
  Ref<UiImage> backgroundEnclosImg;
  Ref<UiImage> backgroundFondEnclosImg;
  Ref<UiImage> backgroundGradientEnclosImg;

  std::array<MilestoneView, 3> milestones;
  std::vector<Ref<UiImage>> separationBarImgs;
  Ref<UiImage> pallierAnimalBonusImg;
  Ref<UiImage> nextPallierImg;
  SpritePtr nextPallierSprite;
  Ref<Label> textNextBonusPallier;
};

/// The bus panel and the lanes panel.
struct UpgradeListView {
  Ref<SceneObject> root;
  std::vector<UpgradePanel> rows;
  /// Where rows that come and go are listed: it fits them as the panel opens, and keeps that height while it is open.
  Ref<ScrollView> rowList;
};

/// The overview of the five parks.
struct AscendView {
  Ref<SceneObject> root;
  std::vector<UpgradePanel> rows;
  std::vector<Ref<UiImage>> animalImgs;
};

/// What frames the celebration view.
struct CelebrationView {
  Ref<SceneObject> root;
  Ref<UiImage> image;
  Ref<Label> text;
  Ref<UiImage> barImg;
  Ref<Label> newText;
  Ref<SceneObject> pastilleGo;
  /// The iris that opens on the park once the view has gone, active until it is open.
  Ref<SceneObject> afterglow;
};

struct ParkViews {
  std::vector<EnclosVisuData> enclosVisuDatas;
  HudView hud;
  EnclosureListView upgradCenter;
  EnclosureView upgradEnclos;
  UpgradeListView upgradBus;
  UpgradeListView upgradEntry;
  AscendView ascend;
  CelebrationView celebration;
  Ref<SceneObject> transitionFlying;
  Ref<Animator> settingsPanelAnimator;
};

}  // namespace Vantoly
