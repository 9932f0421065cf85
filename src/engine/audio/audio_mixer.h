#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_fields.h"

namespace Engine {

/// The description of a mixer, written in code or read from settings.
struct MixerLayout {
  struct Group {
    std::string name;
    /// An earlier group, through which this one's sound also passes.
    std::optional<std::string> parent;
    /// The name under which its volume is exposed, in decibels.
    std::optional<std::string> parameter;

    JSON_FIELDS(name, parent, parameter)
  };
  /// A level in decibels for some of the groups, by name; the others are at 0.
  struct Snapshot {
    std::string name;
    std::map<std::string, float> decibels;

    JSON_FIELDS(name, decibels)
  };

  std::vector<Group> groups;
  /// The mixer starts in the first.
  std::vector<Snapshot> snapshots;

  JSON_FIELDS(groups, snapshots)
};

class MixerGroup;

/// A tree of volume controls. A group's level is that of its parameter plus that of the snapshot.
/// Copies share the one mixer.
class AudioMixer {
 public:
  static constexpr float kSilentDecibels = -80;

  /// Throws when the layout names a group that it does not have.
  explicit AudioMixer(const MixerLayout& layout);

  [[nodiscard]] std::optional<MixerGroup> FindGroup(std::string_view name) const;

  /// False when no group exposes that parameter.
  bool SetParameter(std::string_view name, float decibels) const;

  /// Glides from the present levels in real time, whatever the time scale. Throws when there is no such snapshot.
  void TransitionTo(std::string_view snapshot, float seconds) const;

 private:
  friend class MixerGroup;
  struct State;

  std::shared_ptr<State> _state;
};

/// One group of a mixer, for sources to play into.
class MixerGroup {
 public:
  [[nodiscard]] const AudioMixer& Mixer() const { return _mixer; }
  /// The factor that this group and those above it put on a sound now.
  [[nodiscard]] float Gain() const;

 private:
  friend class AudioMixer;

  MixerGroup(AudioMixer mixer, size_t index) : _mixer(std::move(mixer)), _index(index) {}

  AudioMixer _mixer;
  size_t _index;
};

}  // namespace Engine
