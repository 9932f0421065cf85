#pragma once

#include "game/hud/park_views.h"
#include "game/hud/ui_controller.h"
#include "game/tutorial/tutorial_overlay.h"
#include "presentation/theme/element.h"

// One builder for each screen of the park. Each binds its buttons and fills in its part of the views.

namespace Vantoly {

/// What the builders work with, and what they leave behind.
struct ScreenContext {
  UiController& ui;
  const ParkControllers& park;
  const ParkLandmarks& landmarks;
  ParkViews& views;
  ParkUi& slots;
  TutorialOverlay::Targets& tutorial;

  void TeachWith(TutorialButton button, const Theme::Node& node) const {
    tutorial.buttons.at(static_cast<size_t>(button)) = node.GetRect();
  }
};

/// What lies under the panels: the lane gauges, the top bar, the offers' columns and the four buttons.
void BuildHud(const Theme::Node& parent, const ScreenContext& context);
/// The money and the earnings, which stay in view over the panels.
void BuildPurse(const Theme::Node& parent, const ScreenContext& context);

void BuildEnclosureList(const Theme::Node& parent, const ScreenContext& context);
void BuildEnclosurePanel(const Theme::Node& parent, const ScreenContext& context);
void BuildBusPanel(const Theme::Node& parent, const ScreenContext& context);
void BuildLanesPanel(const Theme::Node& parent, const ScreenContext& context);
void BuildAscendPanel(const Theme::Node& parent, const ScreenContext& context);
void BuildAscendFlight(const Theme::Node& parent, const ScreenContext& context);
void BuildSettingsPanel(const Theme::Node& parent, const ScreenContext& context);
void BuildCelebration(const Theme::Node& parent, const ScreenContext& context);

}  // namespace Vantoly
