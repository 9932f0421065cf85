#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Vantoly {

class BasePopupManager;
class GameController;

/// Decides whose turn the park's screen is. Either tutorial (the ascend one from the moment it is due), an ascend, a
/// celebration until the park is back in view, a panel, a popup's window and the rating prompt's dialog take it as
/// they come; the offers, the greetings and the prompt wait here for their turn. Offers make way for all but a panel
/// and each other, for any greeting or prompt that claims the screen, and for one that waits only for the offers that
/// are up to go; a greeting or the prompt comes over nothing but the park.
class ScreenTurns final : public Component {
 public:
  enum class Claimant { Offer, Greeting, Prompt };
  class Claim;

  /// Game seconds for which a claim may hold the offers back by itself: a dialog that never shows, and so never
  /// answers, must not hold them for good.
  static constexpr float kClaimSeconds = 60;

  /// Whether one of these may come onto the screen now.
  [[nodiscard]] bool IsTurnOf(Claimant claimant) const;
  /// The park is in view with nothing over it, and nothing waits to come.
  [[nodiscard]] bool IsParkFree() const;
  /// Completes at once, or in the first frame in which an offer may come.
  [[nodiscard]] Task<> OfferTurn();
  /// Claims the screen for a greeting or the prompt.
  [[nodiscard]] Claim Stake(Claimant claimant);

  Ref<GameController> game;
  /// Every popup of the park.
  std::vector<Ref<BasePopupManager>> popups;

 private:
  struct Entry {
    int id = 0;
    Claimant claimant = Claimant::Greeting;
    TaskCompletionSource<> turn;
    bool hasTurn = false;
    bool holds = true;
    float heldSeconds = 0;
  };

  /// Late, so that a greeting takes the screen in the very frame in which the tutorial or a popup leaves it.
  void LateUpdate() override;
  void OnApplicationFocus(bool hasFocus) override;

  void LetClaimsLapse();
  void GiveTurns();
  /// Something other than a panel or a small offer is on the screen, or the ascend tutorial is about to be.
  [[nodiscard]] bool IsTaken() const;
  /// Nothing but a popup on the screen keeps a greeting or the prompt from its turn.
  [[nodiscard]] bool IsOpenToClaims() const;
  /// A claim waits for its turn, and only the popups that are up stand in its way.
  [[nodiscard]] bool IsClaimBehindOffers() const;
  [[nodiscard]] bool IsHeld(bool onlyFromItsTurn) const;
  void Release(int id);

  std::vector<Entry> _claims;
  TaskCompletionSource<> _offerTurn;
  bool _isOfferWaiting = false;
  int _lastId = 0;
};

/// A greeting's or the prompt's hold on the screen. From its staking it holds the offers back, and from its turn the
/// greetings and the prompt too. It ends when released or dropped, as its screen closes; after `kClaimSeconds` in which
/// it alone held the offers back; or at a trip to the background. A claim that ends before its turn still gets it.
class ScreenTurns::Claim {
 public:
  Claim() = default;
  Claim(Claim&& other) noexcept;
  Claim& operator=(Claim&& other) noexcept;
  ~Claim() { Release(); }

  /// Completes as its turn comes; never for an empty claim.
  [[nodiscard]] Task<> Turn() const;
  void Release();

 private:
  friend class ScreenTurns;
  Claim(Ref<ScreenTurns> turns, int id, TaskCompletionSource<> turn)
      : _turns(std::move(turns)), _id(id), _turn(std::move(turn)) {}

  Ref<ScreenTurns> _turns;
  int _id = 0;
  TaskCompletionSource<> _turn;
};

}  // namespace Vantoly
