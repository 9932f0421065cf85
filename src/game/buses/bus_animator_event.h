#pragma once

#include "game/buses/bus_controller.h"

namespace Vantoly {

/// Receives a bus's animation event for having come to a stop.
class BusAnimatorEvent final : public Component {
 public:
  explicit BusAnimatorEvent(Ref<BusController> busController) : _busController(std::move(busController)) {}

  void OpenGate() { _busController->OpenGate(); }

 private:
  Ref<BusController> _busController;
};

}  // namespace Vantoly
