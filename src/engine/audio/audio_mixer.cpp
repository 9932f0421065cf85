/*
 * Works out how loud a group comes out as the product, along its chain of parents, of each group's
 * parameter gain and snapshot gain. Building the mixer turns the layout's names into indices into
 * one list, which copies of the mixer and its groups share. Nothing advances per frame: a
 * transition stores each group's two end gains and one start time, and the gain is computed from
 * the clock when asked for.
 */
#include "engine/audio/audio_mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// Twenty decibels are a factor of ten: 0 gives 1, -20 gives 0.1 and `kSilentDecibels` gives
// 0.0001, which is faint but not zero.
float GainOf(float decibels) { return std::pow(10.0f, decibels / 20); }

}  // namespace

struct AudioMixer::State {
  struct Group {
    std::string name;
    std::optional<size_t> parent;
    std::optional<std::string> parameter;
    float decibels = 0;
    // Snapshots glide between gains: between decibels, most of a glide from silence would not be heard.
    float fromGain = 1;
    float toGain = 1;
  };

  [[nodiscard]] std::optional<size_t> Find(std::string_view name) const {
    const auto found = std::ranges::find(groups, name, &Group::name);
    return found == groups.end() ? std::nullopt : std::optional<size_t>(found - groups.begin());
  }

  size_t Require(std::string_view name) const {
    if (const std::optional<size_t> index = Find(name)) return *index;
    throw std::invalid_argument(fmt::format("The mixer has no group \"{}\".", name));
  }

  [[nodiscard]] Group* Exposing(std::string_view parameter) {
    // A group without a parameter matches no name, not even an empty one. If two groups expose the
    // same name, the first is taken.
    const auto found = std::ranges::find_if(groups, [&](const Group& group) { return group.parameter == parameter; });
    return found == groups.end() ? nullptr : &*found;
  }

  [[nodiscard]] float SnapshotGain(const Group& group) const {
    // Zero seconds means an immediate change, and would otherwise divide by zero.
    if (glideSeconds <= 0) return group.toGain;
    // One second into a two-second glide from 1 to 0.1 this gives 0.55; past the end the clamp
    // holds it at `toGain`.
    return Lerp(group.fromGain, group.toGain, Clamp01(static_cast<float>(Time::Real() - glideStart) / glideSeconds));
  }

  std::vector<Group> groups;
  std::vector<MixerLayout::Snapshot> snapshots;
  double glideStart = 0;
  float glideSeconds = 0;
};

AudioMixer::AudioMixer(const MixerLayout& layout) : _state(std::make_shared<State>()) {
  for (const MixerLayout::Group& group : layout.groups) {
    // Only the groups already added are searched, so a parent's index is lower than its child's
    // and the walk in `Gain` must end.
    const auto parent = group.parent ? std::optional(_state->Require(*group.parent)) : std::nullopt;
    _state->groups.push_back({group.name, parent, group.parameter});
  }
  for (const MixerLayout::Snapshot& snapshot : layout.snapshots) {
    // The result is not needed: the call is there to throw on an unknown group, which
    // `TransitionTo` would pass over in silence.
    for (const auto& [group, decibels] : snapshot.decibels) _state->Require(group);
  }
  _state->snapshots = layout.snapshots;
  if (!layout.snapshots.empty()) TransitionTo(layout.snapshots.front().name, 0);
}

std::optional<MixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  const std::optional<size_t> index = _state->Find(name);
  return index ? std::optional(MixerGroup(*this, *index)) : std::nullopt;
}

bool AudioMixer::SetParameter(std::string_view name, float decibels) const {
  State::Group* group = _state->Exposing(name);
  if (group) group->decibels = decibels;
  return group != nullptr;
}

void AudioMixer::TransitionTo(std::string_view snapshot, float seconds) const {
  const auto target = std::ranges::find(_state->snapshots, snapshot, &MixerLayout::Snapshot::name);
  if (target == _state->snapshots.end()) {
    throw std::invalid_argument(fmt::format("The mixer has no snapshot \"{}\".", snapshot));
  }
  for (State::Group& group : _state->groups) {
    const auto level = target->decibels.find(group.name);
    // Must come before `toGain`, `glideStart` and `glideSeconds` change, since it reads all three.
    // A transition begun during another thus continues from the present gain without a jump.
    group.fromGain = _state->SnapshotGain(group);
    group.toGain = level == target->decibels.end() ? 1 : GainOf(level->second);
  }
  _state->glideStart = Time::Real();
  _state->glideSeconds = seconds;
}

float MixerGroup::Gain() const {
  const AudioMixer::State& state = *_mixer._state;
  float gain = 1;
  for (std::optional<size_t> index = _index; index; index = state.groups[*index].parent) {
    gain *= GainOf(state.groups[*index].decibels) * state.SnapshotGain(state.groups[*index]);
  }
  return gain;
}

}  // namespace Engine
