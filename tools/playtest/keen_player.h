#pragma once

#include <string>

#include "playtest/player.h"
#include "price_table/park_model.h"

namespace Playtest {

/// Plays the park well, by taps: buys what the price model advises, does the round of the shops, and ascends.
class KeenPlayer {
 public:
  /// One who `takesOffers` also watches the ad of each offer that comes.
  KeenPlayer(Player& player, bool takesOffers);

  /// Stops in the free park, once that much time has passed.
  void Play(double seconds);

 private:
  void TakeTurn();
  void Buy(const Vantoly::PriceTable::Line& line);
  void Ascend();
  void CollectShops();
  /// False when there is none to take.
  bool TakeOffer();
  bool TakeOffer(const std::string& name);
  /// Looks at the park afresh and answers the money in hand.
  double TakeStock();
  /// False when something else got in the way, which the next turn deals with.
  bool TapInPanel(const std::string& name);
  void DragToMiddle(Engine::Vec2 pixel);

  Player& _player;
  Vantoly::PriceTable::ParkModel _park;
  double _nextShopRound;
  bool _takesOffers;
  double _nextDoubleMoneyCheck = 0;
};

}  // namespace Playtest
