#pragma once

#include <vector>

#include "game/taps/tappable.h"

namespace Vantoly {

class BusController;
class CurrencyController;

/// A shop fills with income over time, up to one minute of what the buses bring, and a tap collects it.
class ShopBehaviour final : public Tappable {
 public:
  void Init() { SetCollectable(false); }
  /// Starts filling from empty.
  void Reset();
  void ShopUpdate();

  [[nodiscard]] Vec3 GetRandomCrowdPosition() const;

 private:
  friend class ParkBuilder;

  void OnTap() override;
  void SetCollectable(bool canCollect);

  Ref<CurrencyController> _currencyController;
  Ref<BusController> _busController;
  Ref<SceneObject> _feedbackObject;
  std::vector<Vec3> _crowdPositions;
  /// The seconds it takes to fill.
  float _delayMax = 180;
  float _nbMinuteGain = 1;
  float _pourcentFirstHarvest = 10;

  /// When it was last emptied.
  double _currentTimer = 0;
  bool _canCollect = false;
};

}  // namespace Vantoly
