#pragma once

#include "game/taps/tappable.h"

namespace Vantoly {

/// The heart over a delighted visitor. Each time it appears, one tap on it pays half a ticket.
class HeartBehaviour final : public Tappable {
 private:
  void OnEnable() override { SetTappable(true); }
  void OnTap() override;
};

}  // namespace Vantoly
