#pragma once

#include <vector>

#include "engine/data/big_int.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

class GameController;
class IdleFeaturesLevelsPricesScriptable;

/// The prestige level: what the next park costs, how it multiplies the income, and which layout is shown.
class AscendController final : public Component {
 public:
  /// Null until a park has started.
  [[nodiscard]] static Ref<AscendController> Instance();
  /// The stored level, brought into range.
  [[nodiscard]] static int ReadStoredAscend();

  void Init();

  [[nodiscard]] int GetCurrentAscend() const { return _currentAscend; }
  /// The product of the multipliers of every level reached.
  [[nodiscard]] int GetCurrentMultiplier() const;
  [[nodiscard]] const BigInt& GetTrueCurrentMultiplier() const { return _currentMultiplier; }
  [[nodiscard]] int GetMultiplierByAscend(int index) const { return _listCoefByAscend.at(index); }
  [[nodiscard]] const BigInt& GetCostByAscend(int index) const { return _ascendCost.at(index); }
  [[nodiscard]] int GetNbEnclosByAscend() const;
  /// The enclosures that the earlier parks held.
  [[nodiscard]] int GetNbEnclosDiscoveredByAscend() const;
  [[nodiscard]] bool CanBuy(const BigInt& money) const;

  /// Shows the layout and the enclosures of the current level.
  void SetAscend();
  /// Moves on to the next park, unless the money falls short or an ascend is running.
  void NextAscend();
  /// Belongs in the same frame as the park's reset, so that no save holds the old park at the new level.
  void SaveCurrentAscend() const;

 private:
  friend class ParkBuilder;

  Ref<GameController> _gameController;
  IdleFeaturesLevelsPricesScriptable* _ascendStat = nullptr;
  std::vector<Ref<SceneObject>> _enclosAscendObjects;
  std::vector<Ref<SceneObject>> _parcsAscendObjects;

  int _currentAscend = 0;
  std::vector<BigInt> _ascendCost;
  std::vector<int> _listCoefByAscend;
  BigInt _currentMultiplier = 1;
};

}  // namespace Vantoly
