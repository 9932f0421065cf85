#pragma once

#include <span>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/economy/idle_feature.h"

namespace Vantoly {

class AscendController;
class CurrencyController;
class EnclosBehaviour;
class IdleFeaturesLevelsPricesScriptable;
class UiController;

/// Sells the animals' levels, sums them into the ticket cost, and moves the enclosures through their tiers
/// ("palliers").
class EnclosController final : public Component {
 public:
  void Init();
  /// Takes every animal away, for an ascend. The best tiers are kept.
  void Reset();

  /// What a visitor pays before double money.
  [[nodiscard]] Money GetAllTicketCost() const;
  /// Buys the next level of that enclosure, or of the selected one for a negative index. Does nothing unless the money
  /// covers it and the enclosure is bought or is this park's next.
  void UpgradeEnclos(int index);

  // The selection

  void SetCurrentEnclos(int index);
  [[nodiscard]] IdleFeature& GetCurrentEnclos() const { return GetIdleFeatureByIndex(_currentEnclosIndex); }
  [[nodiscard]] int GetCurrentEnclosPallier() const { return _currentEnclosPallierIndex; }
  /// These move the selection by one, round this park's enclosures, and answer it.
  int GetNextEnclos();
  int GetPreviousEnclos();

  /// -1 for a feature that is no animal.
  [[nodiscard]] int GetCurrentEnclosIndex(const IdleFeature& feature) const;
  [[nodiscard]] IdleFeature& GetIdleFeatureByIndex(int index) const;
  [[nodiscard]] int GetZooNbEnclos() const;
  /// Also the number of enclosures bought.
  [[nodiscard]] int GetNextEnclosIndex() const { return _nbEnclosBought; }

  // Tiers

  [[nodiscard]] int GetIndexPallier(int level) const;
  [[nodiscard]] int GetLevelFromIndexPallier(int pallier) const;
  /// The thresholds above and below a level; -1 once it is past the last one.
  [[nodiscard]] int GetLevelPallier(int level) const;
  [[nodiscard]] int GetMinPallier(int level) const;
  /// Whether that level reaches the selected enclosure's next tier.
  [[nodiscard]] bool ChangePallier(int level) const;

  /// When `can`, moves the marker over the next enclosure to buy.
  void SetFeedback(bool can, SceneObject& marker) const;
  /// Plays what the purchases held back while their panel was open: level-up bursts and a tier celebration.
  void CloseUIEnclos();
  void CelebrationTime();

  /// A random one from the older, and from the newer, half of the bought enclosures.
  [[nodiscard]] EnclosBehaviour& GetFirstEnclosCrowdDestination() const;
  [[nodiscard]] EnclosBehaviour& GetSecondEnclosCrowdDestination() const;

 private:
  friend class ParkBuilder;

  void LayOutEnclosures();
  void LoadPallierSaves();
  void SavePallierSaves() const;
  [[nodiscard]] bool CanUpgrade(int index) const;
  void WelcomeAnimal(int index);
  void ReachPallier(int index);
  void HoldBackFx(int index);
  Routine PlayLevelUpFx(int index);
  Routine AskForRating();

  Ref<UiController> _uiController;
  Ref<CurrencyController> _currencyController;
  Ref<AscendController> _ascendController;
  std::vector<Ref<EnclosBehaviour>> _enclosBehaviours;
  IdleFeaturesLevelsPricesScriptable* _enclosStat = nullptr;
  /// Tier t starts at level `_palliers[t - 1]`.
  std::vector<int> _palliers;

  std::span<IdleFeature> _idleFeatures;
  int _currentEnclosIndex = 0;
  int _currentEnclosPallierIndex = 0;
  int _enclosIndexToCelebrate = 0;
  int _pallierIndexToCelebrate = 0;
  bool _celebrationAtClose = false;
  std::vector<int> _enclosToFx;
  int _nbEnclosBought = 0;
  /// The best tier that each enclosure ever reached; only a better one is celebrated.
  std::vector<int> _pallierSaves;
  Routine _ratingRequest;
};

}  // namespace Vantoly
