/*
 * Clamps a volume factor, turns it into decibels for the mixer and, where a preference is named,
 * saves it for the next run.
 */
#include "presentation/audio/volume_control.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/io/preferences.h"

namespace Tarnic::Audio {

float VolumeControl::Clamp(float volume) const { return volume > floor ? std::min(volume, 1.0f) : floor; }

float VolumeControl::Apply(const AudioMixer& mixer, float volume) const {
  const float clamped = Clamp(volume);
  // The floor above zero keeps the logarithm finite: 1 gives 0 dB and 0.0001 gives -80 dB.
  if (!mixer.SetParameter(parameter, 20 * std::log10(clamped))) {
    Log::Error(fmt::format("The audio mixer exposes no parameter \"{}\".", parameter));
  }
  if (preference) Preferences::Instance().SetFloat(*preference, clamped);
  return clamped;
}

float VolumeControl::Stored() const { return preference ? Preferences::Instance().GetFloat(*preference, 1) : 1; }

}  // namespace Tarnic::Audio
