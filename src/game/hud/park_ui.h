#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace Vantoly {

class AscendController;
class BusController;
class CurrencyController;
class EnclosController;
class EntryQueueController;
class GameController;
class OnboardingManager;
class UiController;

/// The controllers that the park's screens show and work. They only have to exist while the UI is built.
struct ParkControllers {
  Ref<GameController> game;
  Ref<CurrencyController> currency;
  Ref<EntryQueueController> entryQueue;
  Ref<EnclosController> enclos;
  Ref<BusController> bus;
  Ref<AscendController> ascend;
};

/// The places and markers in the park that the UI refers to.
struct ParkLandmarks {
  /// What the tutorial spotlights: the first enclosure, the bus station, the entry and the second enclosure.
  std::array<Vec3, 4> tutorialPoints;
  /// Where each lane's cashier gauge floats.
  std::vector<Vec3> laneGauges;
  /// Shown, and moved by the enclosures, while the next animal is affordable.
  Ref<SceneObject> nextEnclosureMarker;
  /// The renderers of the markers in the park, which are disabled while a panel is open.
  std::vector<Ref<Component>> markerRenderers;
};

/// The park's user interface, and the places in it that are kept for the offers.
struct ParkUi {
  Ref<UiController> uiController;
  Ref<OnboardingManager> onboardingManager;
  /// A column on the left, under the top bar, for the double-money button and the boost timers.
  Ref<SceneObject> boostColumn;
  /// A column on the right for the small popups.
  Ref<SceneObject> offerColumn;
  /// A full-screen layer over the panels and under the tutorial, for the full popups.
  Ref<SceneObject> popupLayer;
};

/// Builds the HUD, every panel and the tutorial's overlay as a canvas in `scene`.
ParkUi BuildParkUi(Scene& scene, const ParkControllers& controllers, const ParkLandmarks& landmarks);

}  // namespace Vantoly
