#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_state.h"
#include "engine/scene/component.h"

namespace Engine {

/// A state machine of clips, stepped after each frame's updates. A transition that is due when a frame begins is taken
/// before that frame's input, so that what it shows takes the taps of the frame in which it first appears.
///
///     Animator& animator = bus.Add<Animator>();
///     animator.AddState("Parked");
///     animator.AddState("Arriving", 2.5f)
///         .Position(bus, {{0, tunnel}, {2.5f, stop, Ease::OutCubic}})
///         .Event(2.5f, &receiver, &BusAnimatorEvent::OpenGate);
///     animator.AddState("Leaving", 3).Position(bus, {{0, stop}, {3, away, Ease::InQuad}}).Then("Parked");
///     animator.OnTrigger("BusArriving", "Arriving").OnTrigger("BusLeaving", "Leaving");
///
/// Disabling the component pauses it. Deactivating its object clears its triggers, and it starts over from its first
/// state when that is active again; whatever is set or played in between holds.
class Animator final : public Component {
 public:
  /// The first state added is the one that it starts in.
  AnimatorState& AddState(std::string name, float seconds = 0);
  /// The trigger leads to state `to`: from the given state, or else from any, `to` itself included.
  Animator& OnTrigger(std::string_view trigger, std::string to, std::optional<std::string> from = {});
  /// While the boolean has that value it leads to state `to`: from the given state, or else from any other.
  Animator& OnBool(std::string_view name, bool value, std::string to, std::optional<std::string> from = {});
  /// Plays on whatever the time scale, as a UI should.
  Animator& UseRealTime();

  /// A trigger stays set until a transition takes it. One transition is taken each frame, the oldest trigger first.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  void SetBool(std::string_view name, bool value);
  [[nodiscard]] bool GetBool(std::string_view name) const;

  /// Enters the state at once, skipping the events before that point. Throws when there is no such state.
  void Play(std::string_view state, float normalizedTime = 0);
  /// Clears triggers and booleans, puts every animated property back to rest and returns to the first state.
  void Rebind();

  [[nodiscard]] float Speed() const { return _speed; }
  /// A factor on time, not below 0.
  void SetSpeed(float speed);

  /// Empty while it has no state.
  [[nodiscard]] std::string_view StateName() const;
  [[nodiscard]] float StateLength() const;
  /// The time in this state over its length. It counts on past 1; a state without length answers 1.
  [[nodiscard]] float NormalizedTime() const;

 private:
  friend class Animators;

  struct Transition {
    std::string parameter;
    /// The value that a boolean must have; none for a trigger.
    std::optional<bool> value;
    std::string to;
    std::optional<std::string> from;
  };

  void OnEnable() override;
  void OnDisable() override;

  /// Takes a transition that was set off after the last step, and shows its first pose.
  void TakeDueTransition();
  void Step();
  void TakeTransition();
  void Advance(double seconds);
  [[nodiscard]] bool FireDueEvents();
  [[nodiscard]] size_t IndexOf(std::string_view state) const;
  void Enter(size_t state);
  void Pose(double seconds) const;
  void RestorePose() const;

  std::vector<std::unique_ptr<AnimatorState>> _states;
  std::vector<Transition> _transitions;
  std::vector<std::string> _triggers;
  std::vector<std::string> _trueBooleans;
  float _speed = 1;
  bool _usesRealTime = false;

  size_t _state = 0;
  /// Seconds into the current pass of the clip, and how many passes came before it.
  double _time = 0;
  int64_t _passes = 0;
  size_t _nextEvent = 0;
  /// Tells a step that one of its events has moved the animator elsewhere.
  uint64_t _entries = 0;
  bool _holdsLastPose = false;
  bool _wasDeactivated = false;
  /// A trigger or boolean was set since the last step.
  bool _isTransitionDue = false;
  /// This frame's one transition was taken as it began.
  bool _hasTakenTransition = false;
};

}  // namespace Engine
