/*
 * Synthesises single notes and sweeps. Struck and plucked instruments sum decaying partials, blown
 * ones sum steady harmonics with vibrato, and both then have their ends faded. Tones and noises
 * slide between two pitches through a shared routine that calls a generator once per sample, in
 * order, because the generator carries its state along. That routine also normalises its wave,
 * while the notes keep the level their partials give them.
 */
#include "sound_generator/instruments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

namespace SoundGenerator {
namespace {

// The angle by which a sine of 1 Hz advances in one sample.
constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
constexpr double kHighestPartialHertz = 12000;

/// One of the ways in which a struck or plucked body vibrates.
struct Partial {
  double ratio;
  double gain;
  double decaySeconds;
};

/// Sums decaying sines. Each is a two-pole resonator, which costs no call to sin per sample.
Wave Strike(double hertz, double seconds, std::initializer_list<Partial> partials) {
  Wave wave(SampleCount(seconds));
  for (const Partial& partial : partials) {
    // High notes lose their upper partials here: for C8, about 4186 Hz, a ratio of 2.76 stays and
    // one of 5.4 is dropped.
    if (hertz * partial.ratio > kHighestPartialHertz) continue;
    const double angle = hertz * partial.ratio * kRadiansPerHertz;
    // The factor per sample that brings a partial down to 1/e, about 37%, after its decay time.
    const double decay = std::exp(-1 / (partial.decaySeconds * kSampleRate));
    const double feedback = 2 * decay * std::cos(angle);
    // After ten decay times a partial is down to about 0.00005 of its gain, so computing further
    // would add nothing to hear.
    const size_t audible = std::min(wave.size(), SampleCount(10 * partial.decaySeconds));
    double previous = 0;
    // Starting from 0 and this value, the recurrence yields the sines of 1, 2, 3 times the angle,
    // shrinking by the decay each time. Sample 0 would be the sine of 0, so the loop starts at 1.
    double current = partial.gain * std::sin(angle);
    for (size_t i = 1; i < audible; ++i) {
      wave[i] += static_cast<float>(current);
      const double next = feedback * current - decay * decay * previous;
      previous = current;
      current = next;
    }
  }
  return wave;
}

/// A held note made of the given harmonics, whose vibrato comes in as a player's would.
Wave Blow(double hertz, double seconds, double vibratoDepth, std::initializer_list<double> harmonics) {
  constexpr double kVibratoHertz = 5.2;
  constexpr double kVibratoOnsetSeconds = 0.45;
  Wave wave(SampleCount(seconds));
  double phase = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    const auto sample = static_cast<double>(i);
    const double onset = std::min(1.0, sample / (kVibratoOnsetSeconds * kSampleRate));
    const double vibrato = onset * std::sin(sample * kVibratoHertz * kRadiansPerHertz);
    // The phase is summed step by step, since the pitch wavers. Multiplying the current pitch by
    // the elapsed time would make the wave jump.
    phase += hertz * (1 + vibratoDepth * vibrato) * kRadiansPerHertz;
    double sum = 0;
    double multiple = 0;
    // The place in the list is the harmonic: gains 1, 0.2 and 0.07 apply to one, two and three
    // times the pitch.
    for (const double gain : harmonics) sum += gain * std::sin(++multiple * phase);
    wave[i] = static_cast<float>(sum * (1 + 0.06 * vibrato));
  }
  return wave;
}

Wave Faded(Wave wave, double inSeconds, double outSeconds) {
  FadeEnds(wave, inSeconds, outSeconds);
  return wave;
}

/// Calls `voice` with the pitch of each sample of a sweep, and shapes what it answers.
template <class Voice>
Wave Slide(const Sweep& sweep, Voice voice) {
  Wave wave(SampleCount(sweep.seconds));
  const auto length = static_cast<double>(wave.size());
  // A constant ratio per sample, so the slide covers equal musical intervals in equal times: 330
  // to 660 Hz passes 467 Hz halfway.
  const double step = std::pow(sweep.toHertz / sweep.fromHertz, 1 / length);
  double hertz = sweep.fromHertz;
  for (size_t i = 0; i < wave.size(); ++i, hertz *= step) {
    // Squared below, this leaves a quarter of the strength at the halfway point and almost none at
    // the end, so the fade needs no closing part.
    const double left = 1 - static_cast<double>(i) / length;
    wave[i] = static_cast<float>(voice(hertz) * left * left);
  }
  FadeEnds(wave, sweep.attackSeconds, 0);
  // Full scale for every sweep, so that the gains given by callers mean the same for tones and for
  // noise.
  Normalise({&wave, 1}, 1);
  return wave;
}

}  // namespace

double Hertz(std::string_view note) {
  // A letter's position is its distance from C in semitones, with dots for the black keys.
  constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
  // Text too short for a letter and an octave gets a mark that fails the test below. That test
  // comes first there, so an empty note is not asked for its first character.
  const std::string_view accidental = note.size() > 1 ? note.substr(1, note.size() - 2) : "?";
  const bool wellFormed = (accidental.empty() || accidental == "#" || accidental == "b") && note.front() >= 'A' &&
                          note.front() <= 'G' && note.back() >= '0' && note.back() <= '9';
  if (!wellFormed) throw std::invalid_argument("not a note: " + std::string(note));

  // A sits at position 9, so A4 comes to 0. C4 gives -9, about 261.6 Hz, and Ab3 gives -12 - 1 =
  // -13, about 207.7 Hz.
  int fromA4 = static_cast<int>(kSemitones.find(note.front())) - 9 + 12 * (note.back() - '4');
  if (!accidental.empty()) fromA4 += accidental == "#" ? 1 : -1;
  return 440 * std::exp2(fromA4 / 12.0);
}

Wave Marimba(double hertz, double seconds) {
  const double ring = 0.3 * std::sqrt(440 / hertz);  // low bars ring longer
  return Faded(
      Strike(hertz, seconds + 0.6, {{1, 1, ring}, {2, 0.06, ring / 2}, {4, 0.25, ring / 5}, {9.9, 0.05, 0.01}}), 0.002,
      0.3);
}

Wave Bell(double hertz, double seconds) {
  // The hold sets how slowly the bell decays, and the length follows from it. A hold of 0 still
  // rings for 0.4 s, and one of 0.5 for 1.2 s.
  const double ring = 0.1 + 0.4 * seconds;
  return Faded(Strike(hertz, 4 * ring, {{1, 1, ring}, {2, 0.12, ring / 2}, {2.76, 0.14, ring / 4}, {5.4, 0.05, 0.02}}),
               0.001, ring);
}

Wave Ukulele(double hertz, double seconds) {
  // The partials lie slightly above whole multiples, as they do on a real string.
  return Faded(Strike(hertz, seconds + 0.08,
                      {{1, 1, 0.45},
                       {2.001, 0.55, 0.28},
                       {3.003, 0.32, 0.17},
                       {4.006, 0.14, 0.11},
                       {5.01, 0.09, 0.07},
                       {6.02, 0.06, 0.05},
                       {7.03, 0.04, 0.03}}),
               0.003, 0.09);
}

// The upper partials carry the line on speakers too small for the fundamental.
Wave Bass(double hertz, double seconds) {
  return Faded(Strike(hertz, seconds + 0.04, {{1, 1, 0.7}, {2, 0.6, 0.35}, {3, 0.28, 0.2}, {4, 0.12, 0.1}}), 0.008,
               0.09);
}

Wave Flute(double hertz, double seconds) {
  Wave wave = Faded(Blow(hertz, seconds + 0.05, 0.005, {1, 0.2, 0.07}), 0.045, 0.13);
  Add(wave, Noise({2 * hertz, 2 * hertz, 0.12, 0.02}), 0, 0.08f);  // the breath that starts the note
  return wave;
}

Wave Horn(double hertz, double seconds) {
  // The release grows with the note: a hold of 0.7 s lasts 0.76 s and fades over the last 0.4 s.
  return Faded(Blow(hertz, seconds + 0.06, 0.003, {0.8, 0.5, 0.28, 0.14, 0.06}), 0.025, 0.05 + seconds / 2);
}

Wave Pad(double hertz, double seconds) {
  constexpr double kHeld = 20;
  // Two partials just beside the pitch beat slowly against each other, about 1.3 times a second at
  // 440 Hz. Their gains differ, so the sound swells without vanishing. The long decay keeps the
  // level nearly even.
  return Faded(Strike(hertz, seconds + 0.35, {{0.9985, 0.6, kHeld}, {1.0015, 0.4, kHeld}, {2.002, 0.18, kHeld}}), 0.3,
               0.45);
}

Wave WoodBlock(double hertz, double seconds) {
  return Faded(Strike(hertz, seconds + 0.05, {{1, 1, 0.016}, {2.4, 0.35, 0.008}, {3.9, 0.12, 0.004}}), 0.0007, 0.03);
}

Wave Tone(const Sweep& sweep) {
  // The phase lives in the lambda, so each tone starts from 0 and stays smooth while the pitch
  // moves.
  return Slide(sweep, [phase = 0.0](double hertz) mutable { return std::sin(phase += hertz * kRadiansPerHertz); });
}

Wave Noise(const Sweep& sweep, unsigned seed) {
  constexpr double kDamping = 0.7;
  std::minstd_rand random(seed);
  double low = 0;
  double band = 0;
  return Slide(sweep, [&](double hertz) {
    // A state-variable filter, stable up to about a fifth of the sample rate.
    const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
    const double tuning = 2 * std::sin(hertz * kRadiansPerHertz / 2);
    // The order matters: the low output uses the previous band value, and the band then uses the
    // new low one. Both carry over to the next sample.
    low += tuning * band;
    band += tuning * (white - low - kDamping * band);
    return band;
  });
}

}  // namespace SoundGenerator
