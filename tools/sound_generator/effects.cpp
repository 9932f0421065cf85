/*
 * Builds the sound effects purely by synthesis. Notes and noises from the instruments are layered
 * with their own gain and start time, some are given an echo, and a last step smooths the ends and
 * sets the loudness. Random parts run on fixed seeds, so repeated runs make the same choices.
 */
#include "sound_generator/effects.h"

#include <array>
#include <initializer_list>
#include <random>
#include <string_view>
#include <utility>

#include "sound_generator/instruments.h"

namespace SoundGenerator {
namespace {

/// One of the sounds that make up an effect.
struct Layer {
  Wave wave;
  float gain = 1;
  double startSeconds = 0;
};

Wave Mix(std::initializer_list<Layer> layers) {
  Wave mix;
  for (const Layer& layer : layers) Add(mix, layer.wave, layer.startSeconds, layer.gain);
  return mix;
}

/// Notes one after the other, or a chord when `stepSeconds` is 0.
Wave Run(Instrument instrument, std::initializer_list<std::string_view> notes, double stepSeconds, double holdSeconds) {
  Wave mix;
  double start = 0;
  for (const std::string_view note : notes) {
    Add(mix, instrument(Hertz(note), holdSeconds), start);
    start += stepSeconds;
  }
  return mix;
}

// The dry sound stays at full strength, with its reverberation under it at 0.4.
Wave InRoom(const Wave& dry, double decaySeconds) { return Mix({{dry}, {Reverberation(dry, decaySeconds), 0.4f}}); }

/// Tiny bells and crackles that thin out over `seconds`.
Wave Glitter(double seconds, int count) {
  // A pentatonic scale, whose notes sound well together in whatever order chance picks them.
  constexpr std::array kNotes = {"C7", "D7", "E7", "G7", "A7", "C8"};
  // Seeded by the count, so a given count repeats the same pattern.
  std::minstd_rand random(static_cast<unsigned>(count));
  Wave mix;
  for (int i = 0; i < count; ++i) {
    // Each grain gets a random place within its own slot, which keeps them in order and spread
    // out. With 9 grains, number 4 and a fraction of 0.5 give 4.5 / 9 = 0.5.
    const double progress = (i + static_cast<double>(random() % 100) / 100) / count;
    const auto gain = static_cast<float>(1 - 0.85 * progress);
    // The curve is flat at first and steep later, so grains crowd the beginning. Progress 0.5
    // starts at 0.35 of the duration, not at half.
    const double start = seconds * progress * (0.4 + 0.6 * progress);
    Add(mix, Bell(Hertz(kNotes[random() % kNotes.size()]), 0), start, 0.35f * gain);
    // A 15 ms click with its own seed, so the crackles differ from one another.
    Add(mix, Noise({4500, 3000, 0.015, 0.0005}, static_cast<unsigned>(random())), start, gain);
  }
  return mix;
}

Wave Tap(const Sweep& bubble, std::string_view knock) {
  return Mix({{Tone(bubble)}, {WoodBlock(Hertz(knock), 0.02), 0.5f}});
}

Wave Swish(const Sweep& air, std::initializer_list<std::string_view> notes) {
  return Mix({{Noise(air), 0.3f}, {Run(Marimba, notes, 0.07, 0), 0.6f, 0.03}});
}

Wave Coin(std::string_view low, std::string_view high) {
  // Two runs of a single note, because the notes need different gains. The high one enters 60 ms
  // later, while the low one still rings.
  return Mix({{Run(Bell, {low}, 0, 0), 0.6f}, {Run(Bell, {high}, 0, 0), 1, 0.06}});
}

Wave Upgrade() {
  // The marimba notes start at 0, 0.045 and 0.09 s, so the bell at 0.135 s falls where a fourth
  // would.
  return Mix({{Tone({330, 660, 0.07}), 0.8f},
              {Run(Marimba, {"C5", "G5", "C6"}, 0.045, 0)},
              {Run(Bell, {"E6"}, 0, 0), 0.4f, 0.135}});
}

Wave Fanfare() {
  constexpr double kStep = 0.11;
  // Three horn notes lead up, and on the fourth beat, at 0.33 s, the chord, the drum and the bells
  // begin together.
  return InRoom(Mix({{Run(Horn, {"G4", "C5", "E5"}, kStep, 0.07), 0.8f},
                     {Run(Horn, {"C4", "C5", "E5", "G5"}, 0, 0.7), 0.45f, 3 * kStep},
                     {Tone({130, 50, 0.25}), 0.7f, 3 * kStep},
                     {Run(Bell, {"C6", "E6", "G6", "C7"}, 0.07, 0.4), 0.3f, 3 * kStep}}),
                0.9);
}

Wave LevelUp() {
  constexpr double kStep = 0.05;
  return InRoom(Mix({{Run(Marimba, {"C5", "D5", "E5", "G5", "A5"}, kStep, 0), 0.7f},
                     {Run(Bell, {"C6", "E6", "G6"}, 0.015, 0.5), 0.55f, 5 * kStep},
                     {Glitter(0.5, 9), 0.25f, 5 * kStep}}),
                0.7);
}

Wave Rocket() { return Mix({{Noise({500, 3600, 0.9, 0.3})}, {Tone({900, 2300, 0.9, 0.4}), 0.15f}}); }

Wave Bang(double hertz, unsigned seed) {
  // The pitch scales the body of the bang: at 150 Hz the drum falls to 50 Hz and the noise from
  // 1800 to 150 Hz. The short crack on top stays the same.
  return InRoom(Mix({{Tone({hertz, hertz / 3, 0.3}), 0.8f},
                     {Noise({12 * hertz, hertz, 0.45, 0.001}, seed), 0.8f},
                     {Noise({3500, 1500, 0.05, 0.0005}, seed), 0.6f}}),
                0.7);
}

/// `peak` sets the balance between the effects: the more often one is heard, the softer it is.
Effect Finish(std::string name, float peak, Wave wave) {
  // Fading goes before normalising, so that the peak is set on the wave as it will be heard.
  FadeEnds(wave, 0.0005, 0.01);
  Normalise({&wave, 1}, peak);
  return {std::move(name), std::move(wave)};
}

}  // namespace

// Peaks range from 0.16 for coins to 0.6 for the fanfare. The three coin sounds share one shape, a
// rising fourth, at different pitches.
std::vector<Effect> Effects() {
  return {
      Finish("click", 0.4f, Tap({520, 1050, 0.07}, "G5")),
      Finish("click_close", 0.4f, Tap({700, 330, 0.09}, "C5")),
      Finish("click_upgrade", 0.4f, Upgrade()),
      Finish("unlock_enclosure", 0.6f, Fanfare()),
      Finish("threshold", 0.5f, LevelUp()),
      Finish("earned_money_1", 0.16f, Coin("G6", "C7")),
      Finish("earned_money_2", 0.16f, Coin("E6", "A6")),
      Finish("earned_money_3", 0.16f, Coin("D6", "G6")),
      Finish("firework_woosh", 0.22f, Rocket()),
      Finish("firework_paf_1", 0.35f, Bang(150, 1)),
      Finish("firework_paf_2", 0.35f, Bang(200, 2)),
      Finish("firework_sparkles", 0.22f, InRoom(Glitter(1.0, 34), 0.5)),
      Finish("button_click", 0.35f, Tap({800, 1200, 0.04}, "E6")),
      Finish("popup_show", 0.35f, Swish({700, 2600, 0.2, 0.06}, {"G5", "C6"})),
      Finish("popup_hide", 0.3f, Swish({2200, 600, 0.18, 0.03}, {"E5", "C5"})),
  };
}

}  // namespace SoundGenerator
