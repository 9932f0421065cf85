/*
 * Plays the park by tapping and dragging, and buys what a ParkModel advises. Play returns to the
 * free park before each turn, and TakeTurn does the first thing that applies: an offer, an ascend,
 * a round of the shops, a purchase, or a second's wait. The model knows the game only through
 * TakeStock, which must run before the model is asked for advice. A button that cannot be tapped
 * ends the action without an error, and a later turn decides anew.
 */
#include "playtest/keen_player.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/world/camera.h"
#include "game/economy/currency_controller.h"
#include "game/offers/boosts/x2_money_popup_manager.h"
#include "game/park/ascend_controller.h"
#include "game/park/game_controller.h"
#include "game/shops/shop_behaviour.h"
#include "playtest/newcomer.h"
#include "playtest/targets.h"

namespace Playtest {
namespace {

using namespace Vantoly;
using PriceTable::Line;
using PriceTable::ParkModel;

constexpr double kPanelSeconds = 0.45;
constexpr double kTapSeconds = 0.1;
constexpr int kMaxDrags = 10;
constexpr double kDoubleMoneyCheckSeconds = 600;

/// The buttons that lead to a line's next level; the last one buys it.
std::vector<std::string> WayToBuy(const Line& line) {
  switch (line.kind) {
    case Line::Kind::Animal:
      if (!line.IsOpen()) return {"OpenAnimals", fmt::format("UnlockAnimal{}", line.index)};
      return {"OpenAnimals", fmt::format("ShowAnimal{}", line.index), "UpgradeEnclosure"};
    case Line::Kind::BusCapacity: return {"OpenBuses", "UpgradeCapacity"};
    case Line::Kind::BusFrequency: return {"OpenBuses", "UpgradeFrequency"};
    case Line::Kind::Lane:
      // For lane 2 this is "UpgradeLane2" once it is open and "UnlockLane2" before.
      return {"OpenLanes", fmt::format("{}Lane{}", line.IsOpen() ? "Upgrade" : "Unlock", line.index)};
  }
  return {};
}

/// By the clock, so that a script of short `autoplay` lines does the rounds too.
double NextShopRound() {
  // The next multiple of the round's length, always later than now. If a round took 300 seconds,
  // both 600 and 650 would give 900.
  return (std::floor(Time::Real() / ParkModel::kShopRoundSeconds) + 1) * ParkModel::kShopRoundSeconds;
}

Vec2 ScreenSize() { return GetPlatform().Screen().size; }

}  // namespace

KeenPlayer::KeenPlayer(Player& player, bool takesOffers)
    : _player(player),
      _park(IdleFeaturesLevelsPricesScriptable::Instance()),
      _nextShopRound(NextShopRound()),
      _takesOffers(takesOffers) {}

void KeenPlayer::Play(double seconds) {
  const double end = Time::Real() + seconds;
  if (_takesOffers) TapInPanel("WatchWelcomeBack");
  // A turn may end with a panel open, as the way back follows each one. The last turn is finished
  // even when the time runs out during it.
  for (ReachFreePark(_player); Time::Real() < end; ReachFreePark(_player)) TakeTurn();
}

void KeenPlayer::TakeTurn() {
  if (_takesOffers && TakeOffer()) return;
  const double money = TakeStock();
  if (_park.ShouldAscend(money)) return Ascend();
  if (Time::Real() >= _nextShopRound) return CollectShops();
  if (const Line* line = _park.Advise(money)) return Buy(*line);
  _player.RunSeconds(1);
}

void KeenPlayer::Buy(const Line& line) {
  const std::vector<std::string> way = WayToBuy(line);
  for (const std::string& button : way) {
    if (!TapInPanel(button)) return;
  }
  while (_park.Advise(TakeStock()) == &line && _player.TryTap(way.back())) _player.RunSeconds(kTapSeconds);
}

void KeenPlayer::Ascend() {
  if (TapInPanel("OpenAscend")) TapInPanel(fmt::format("AscendTo{}", _park.Ascend() + 1));
}

void KeenPlayer::CollectShops() {
  // Set before the round, so that a shop out of reach waits for the next one instead of being
  // tried each turn.
  _nextShopRound = NextShopRound();
  for (const Ref<ShopBehaviour> shop : Scenes().FindAll<ShopBehaviour>()) {
    for (int drags = 0; drags < kMaxDrags && IsInFreePark() && !_player.TryTap(shop->Object().Name()); ++drags) {
      const Vec2 pixel = Camera::Main()->WorldToScreen(shop->Object().Position());
      // Within a quarter of the screen's width from the middle, 270 pixels on a screen 1080 wide,
      // dragging further would not help.
      if (glm::distance(pixel, ScreenSize() / 2.0f) < ScreenSize().x / 4) break;  // in plain view, but with nothing yet
      DragToMiddle(pixel);
    }
  }
}

bool KeenPlayer::TakeOffer() {
  if (Time::Real() >= _nextDoubleMoneyCheck) {
    // Set whether or not the offer is there, so a missing one is not looked for at every turn.
    _nextDoubleMoneyCheck = Time::Real() + kDoubleMoneyCheckSeconds;
    const double timeLeft = GameController::Instance()->X2MoneyPopupManager().GetTimeLeft();
    // Twice the interval, so that the boost lasts until the next check: 1200 seconds left now are
    // still 600 then.
    if (timeLeft < 2 * kDoubleMoneyCheckSeconds && TakeOffer("DoubleMoney")) return true;
  }
  // Stops at the first offer that opens, so a turn takes one at most.
  return TakeOffer("Vip") || TakeOffer("QuickBuses") || TakeOffer("BigBus") || TakeOffer("Gates");
}

/// The way back to the free park sits the ad out.
bool KeenPlayer::TakeOffer(const std::string& name) {
  if (!_player.TryTap("Open" + name)) return false;
  _player.RunSeconds(kPanelSeconds);
  TapInPanel("Watch" + name);
  return true;
}

double KeenPlayer::TakeStock() {
  _park.ReadLevels(IdleFeaturesLevelsPricesScriptable::Instance(), AscendController::Instance()->GetCurrentAscend());
  // A hair less, so that rounding never advises what the exact amount just fails to cover.
  return CurrencyController::Instance()->GetCurrentMoney().ToDouble() * (1 - 1e-12);
}

bool KeenPlayer::TapInPanel(const std::string& name) {
  for (int drags = 0; !_player.TryTap(name); ++drags) {
    const SceneObject* button = Scenes().FindObject(name);
    const bool isScrolledAway = button && button->IsActiveInHierarchy() && button->GetInParents<ScrollView>();
    // Dragging helps only a button that is active and inside a scroll view. Any other is given up
    // at once, and a scrolled one after ten drags.
    if (drags == kMaxDrags || !isScrolledAway) {
      _player.RunSeconds(kPanelSeconds);
      return false;
    }
    // With x already in the middle, the stroke is purely vertical.
    DragToMiddle({ScreenSize().x / 2, button->Position().y});
  }
  _player.RunSeconds(kPanelSeconds);
  return true;
}

/// As far as one stroke reaches, ending at rest so that nothing glides on.
void KeenPlayer::DragToMiddle(Vec2 pixel) {
  const Vec2 middle = ScreenSize() / 2.0f;
  const Vec2 reach = ScreenSize() * 0.22f;
  // Half of the stroke, which is centred on the screen and so covers at most 0.44 of each side. On
  // a screen 2000 high, a pixel at y = 1800 gives -400: the stroke runs from 1400 to 600 and moves
  // the content by the 800 it needs.
  const Vec2 half = glm::clamp((middle - pixel) / 2.0f, -reach, reach);
  _player.Press(middle - half);
  // The press was step -4, so eight even moves lead to the far end.
  for (int step = -3; step <= 4; ++step) _player.MoveTo(middle + half * (static_cast<float>(step) / 4));
  _player.RunSeconds(0.25);
  _player.Release();
}

}  // namespace Playtest
