#pragma once

#include "game/taps/tappable.h"

namespace Vantoly {

class UiController;

/// A place in the park that opens one of the UI's panels, with a click.
class PanelOpener : public Tappable {
 public:
  explicit PanelOpener(Ref<UiController> uiController) : _uiController(std::move(uiController)) {}

 private:
  virtual void Open(UiController& ui) const = 0;
  void OnTap() override;

  Ref<UiController> _uiController;
};

/// Opens the list of all enclosures.
class OfficeBehaviour final : public PanelOpener {
  using PanelOpener::PanelOpener;
  void Open(UiController& ui) const override;
};

/// Opens the ascend overview.
class AscendPanelBehaviour final : public PanelOpener {
  using PanelOpener::PanelOpener;
  void Open(UiController& ui) const override;
};

/// Opens the bus upgrades.
class BusStationBehaviour final : public PanelOpener {
  using PanelOpener::PanelOpener;
  void Open(UiController& ui) const override;
};

/// Opens the lane upgrades.
class EntryQueueBehaviour final : public PanelOpener {
  using PanelOpener::PanelOpener;
  void Open(UiController& ui) const override;
};

/// Opens the first animal that is still locked, if there is one.
class EnclosureUnlockNotificationBehaviour final : public PanelOpener {
  using PanelOpener::PanelOpener;
  void Open(UiController& ui) const override;
};

}  // namespace Vantoly
