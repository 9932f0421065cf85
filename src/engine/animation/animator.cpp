/*
 * Runs state machines of clips in two passes per frame. As the frame begins, a transition set off
 * since the last step is taken; in the animation phase Step takes one if that has not happened,
 * then Advance moves time on, fires events, wraps loops and follows next states. Enter alone
 * changes the state, and it raises _entries, which the other methods compare to notice that a
 * callback has moved the animator. Enabled animators share one live list, joined in OnEnable and
 * left in OnDisable.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/scene/live_list.h"

namespace Engine {

/// Steps the enabled animators.
class Animators final : public Owner {
 public:
  Animators() {
    Runtime::Current().On(Phase::Begin).Add(this, [this] {
      live.ForEach([](Animator& animator) { animator.TakeDueTransition(); });
    });
    Runtime::Current().On(Phase::Animation).Add(this, [this] {
      live.ForEach([](Animator& animator) { animator.Step(); });
    });
  }

  LiveList<Animator> live;
};

AnimatorState& Animator::AddState(std::string name, float seconds) {
  // States are held by pointer, so the returned reference survives later additions to the vector.
  return *_states.emplace_back(std::make_unique<AnimatorState>(std::move(name), seconds));
}

Animator& Animator::OnTrigger(std::string_view trigger, std::string to, std::optional<std::string> from) {
  _transitions.push_back({std::string(trigger), std::nullopt, std::move(to), std::move(from)});
  return *this;
}

Animator& Animator::OnBool(std::string_view name, bool value, std::string to, std::optional<std::string> from) {
  _transitions.push_back({std::string(name), value, std::move(to), std::move(from)});
  return *this;
}

Animator& Animator::UseRealTime() {
  _usesRealTime = true;
  return *this;
}

void Animator::SetTrigger(std::string_view trigger) {
  // Keeps each name in the list once and makes it the newest: setting A, B and A again leaves B,
  // A.
  ResetTrigger(trigger);
  _triggers.emplace_back(trigger);
  _isTransitionDue = true;
}

void Animator::ResetTrigger(std::string_view trigger) { std::erase(_triggers, trigger); }

void Animator::SetBool(std::string_view name, bool value) {
  std::erase(_trueBooleans, name);
  if (value) _trueBooleans.emplace_back(name);
  _isTransitionDue = true;
}

// Only true booleans are stored, so one that was never set reads as false.
bool Animator::GetBool(std::string_view name) const {
  return std::ranges::find(_trueBooleans, name) != _trueBooleans.end();
}

void Animator::Play(std::string_view state, float normalizedTime) {
  // IndexOf throws for an unknown state before Enter has changed anything.
  Enter(IndexOf(state));
  const AnimatorState& clip = *_states[_state];
  // A looping clip keeps the fraction, so 2.25 becomes 0.25; any other clip stops at 1.
  const float progress = clip._loops ? normalizedTime - std::floor(normalizedTime) : Clamp01(normalizedTime);
  // Events before this time are skipped below, but one exactly at it is still due in the next
  // step.
  _time = progress * clip._seconds;
  while (_nextEvent < clip._events.size() && clip._events[_nextEvent].seconds < _time) ++_nextEvent;
  if (IsActiveAndEnabled()) Pose(_time);
}

void Animator::Rebind() {
  _triggers.clear();
  _trueBooleans.clear();
  Enter(0);
  // Rest comes before the pose, so a property that the first state does not animate keeps its
  // resting value.
  RestorePose();
  Pose(0);
}

// Time must not run backwards, because _nextEvent only moves forward within a pass.
void Animator::SetSpeed(float speed) { _speed = std::max(0.0f, speed); }

std::string_view Animator::StateName() const { return _states.empty() ? std::string_view() : _states[_state]->_name; }

float Animator::StateLength() const { return _states.empty() ? 0 : _states[_state]->_seconds; }

float Animator::NormalizedTime() const {
  // Two full passes and 0.5 seconds of a 2-second clip give 2.25.
  return StateLength() > 0 ? static_cast<float>(static_cast<double>(_passes) + _time / StateLength()) : 1;
}

void Animator::OnEnable() {
  Slot<Animators>().live.Add(*this);
  if (std::exchange(_wasDeactivated, false)) RestorePose();
  // A clip that has already shown its end is not posed again, so values written to its properties
  // since then stay.
  if (!_holdsLastPose) Pose(_time);
}

void Animator::OnDisable() {
  Slot<Animators>().live.Remove(*this);
  if (Object().IsActiveInHierarchy()) return;
  _wasDeactivated = true;
  // Booleans are kept here, unlike in Rebind.
  _triggers.clear();
  Enter(0);
}

void Animator::TakeDueTransition() {
  if (_states.empty() || !std::exchange(_isTransitionDue, false)) return;
  const uint64_t entry = _entries;
  TakeTransition();
  // Tells this frame's Step not to take a second transition.
  _hasTakenTransition = entry != _entries;
  if (_hasTakenTransition) Pose(_time);
}

void Animator::Step() {
  if (_states.empty()) return;
  // Looks even when nothing was newly set, because a kept trigger or a true boolean may fit the
  // state entered since.
  if (!std::exchange(_hasTakenTransition, false)) TakeTransition();
  // Cleared before Advance, so a trigger set by one of its events is still due when the next frame
  // begins.
  _isTransitionDue = false;
  Advance((_usesRealTime ? Time::UnscaledDelta() : Time::Delta()) * _speed);
}

void Animator::TakeTransition() {
  const std::string& current = _states[_state]->_name;
  // Triggers go before booleans, and a trigger without a fitting transition stays set.
  for (const std::string& trigger : _triggers) {
    for (const Transition& transition : _transitions) {
      if (transition.value || transition.parameter != trigger) continue;
      if (transition.from && transition.from != current) continue;
      // The name comes from the transition because `trigger` refers into the list being erased
      // from. The loop must also end here, as its iterators no longer hold.
      ResetTrigger(transition.parameter);
      return Enter(IndexOf(transition.to));
    }
  }
  for (const Transition& transition : _transitions) {
    if (!transition.value) continue;
    // Without a `from`, a boolean does not lead to the state it is already in; otherwise it would
    // restart that clip on each step.
    const bool leavesHere = transition.from ? transition.from == current : transition.to != current;
    if (leavesHere && GetBool(transition.parameter) == transition.value) return Enter(IndexOf(transition.to));
  }
}

// Time left over at the end of a clip goes on into the next pass or state, so a long frame skips no event.
void Animator::Advance(double seconds) {
  _time += seconds;
  while (FireDueEvents()) {
    const AnimatorState& state = *_states[_state];
    // At 0.9 of a looping 1-second clip, a step of 0.3 reaches 1.2, and the next pass starts at
    // 0.2.
    const double overrun = _time - state._seconds;
    if (overrun < 0) return Pose(_time);

    // A looping clip without length is kept out, since its overrun would never shrink and the loop
    // would not end.
    if (state._loops && state._seconds > 0) {
      ++_passes;
      _nextEvent = 0;
      _time = overrun;
      continue;
    }
    const uint64_t entry = _entries;
    // The end pose is written once; later steps leave the properties alone.
    if (!std::exchange(_holdsLastPose, true)) Pose(state._seconds);
    if (!state._next || entry != _entries) return;

    Enter(IndexOf(*state._next));
    // Set after Enter, which resets the time to 0. `state` still refers to the state that was
    // left.
    _time = overrun;
    if (state._seconds <= 0) return Pose(_time);  // states without length could lead round in a circle
  }
}

/// False when an event has stopped the animator or sent it elsewhere.
bool Animator::FireDueEvents() {
  const AnimatorState& state = *_states[_state];
  const uint64_t entry = _entries;
  while (_nextEvent < state._events.size() && state._events[_nextEvent].seconds <= _time) {
    // The copy and the increment come before the callback, which may enter another state and reset
    // _nextEvent.
    const AnimatorState::TimedEvent event = state._events[_nextEvent++];
    // Posed at the event's own time, so the callback finds the properties as they are at that
    // moment of the clip.
    Pose(event.seconds);
    Guarded(event.callback);
    if (entry != _entries || !IsActiveAndEnabled()) return false;
  }
  return true;
}

size_t Animator::IndexOf(std::string_view state) const {
  const auto found = std::ranges::find_if(_states, [&](const auto& candidate) { return candidate->_name == state; });
  if (found == _states.end()) {
    throw std::invalid_argument(fmt::format("The animator of \"{}\" has no state \"{}\".", Object().Name(), state));
  }
  return static_cast<size_t>(found - _states.begin());
}

void Animator::Enter(size_t state) {
  _state = state;
  _time = 0;
  _passes = 0;
  _nextEvent = 0;
  _holdsLastPose = false;
  // Counting entries, not comparing states, also reveals a return to the same state.
  ++_entries;
}

void Animator::Pose(double seconds) const {
  if (_states.empty()) return;
  const float within = std::min(static_cast<float>(seconds), StateLength());
  for (const auto& track : _states[_state]->_tracks) track(within);
}

// Backwards, so that the value noted first for a property is the one that stays.
void Animator::RestorePose() const {
  for (auto state = _states.rbegin(); state != _states.rend(); ++state) {
    std::for_each((*state)->_restorers.rbegin(), (*state)->_restorers.rend(), [](const auto& restore) { restore(); });
  }
}

}  // namespace Engine
