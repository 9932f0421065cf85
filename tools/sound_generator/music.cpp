/*
 * Renders the theme from a table of 32 bars into a left and a right wave. Time is counted in
 * eighths from the start of the piece, and TimeOf turns that count into swung seconds. A Band
 * reads the score once for the melody and once for the accompaniment, then steps through the
 * eighths for the drums, summing each sound into one of five mono stems. The parts may be played
 * in a different order because they only add to the stems, but MixDown has to come last. It pans
 * the stems, adds the room, wraps the tail round to the start and sets the level.
 */
#include "sound_generator/music.h"

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "sound_generator/instruments.h"

namespace SoundGenerator {
namespace {

constexpr double kBeatSeconds = 60.0 / 112;
constexpr double kSwing = 0.58;  // how far into a beat its second eighth falls
constexpr int kEighthsPerBar = 8;
// The bridge plays one voicing note per eighth, so this must not exceed the four notes of a
// voicing.
constexpr int kEighthsPerChord = 4;
constexpr int kBarsPerSection = 8;

/// The tune is a stroll in C: a verse, its answer, a bridge on the flute, and a last verse with bells.
enum class Section { Verse, Answer, Bridge, Finale };

/// A chord for each half of the bar, and eight eighths of melody: a note, "-" to hold it, or "." to rest.
struct Bar {
  std::array<std::string_view, 2> chords;
  std::string_view melody;
};

// clang-format off
constexpr auto kScore = std::to_array<Bar>({
    {{"C",  "C" }, "E5  -  G5 E5 C5 -  .  G4"},
    {{"Em", "Em"}, "B4  -  E5 G5 -  E5 -  . "},
    {{"F",  "F" }, "A5  -  G5 F5 -  C5 D5 F5"},
    {{"C",  "C" }, "E5  -  -  -  .  .  C5 E5"},
    {{"Dm", "Dm"}, "F5  -  A5 F5 D5 -  .  D5"},
    {{"Am", "Am"}, "E5  -  C5 A4 -  C5 E5 G5"},
    {{"F",  "F" }, "A5  -  G5 F5 -  E5 -  C5"},
    {{"G",  "G7"}, "D5  -  -  -  .  G4 C5 D5"},

    {{"C",  "C" }, "E5  -  G5 E5 C5 -  .  G4"},
    {{"Em", "Em"}, "B4  -  E5 G5 -  E5 -  . "},
    {{"F",  "F" }, "A5  -  G5 F5 -  C5 D5 F5"},
    {{"C",  "C" }, "E5  -  G5 -  C6 -  .  B5"},
    {{"Dm", "Dm"}, "A5  -  F5 D5 -  F5 A5 - "},
    {{"G",  "G7"}, "G5  -  F5 D5 -  B4 D5 - "},
    {{"C",  "F" }, "E5  -  C5 -  A4 C5 D5 - "},
    {{"C",  "C7"}, "C5  -  -  -  .  .  E5 G5"},

    {{"F",  "F" }, "A5  -  -  -  -  G5 A5 C6"},
    {{"G",  "G" }, "B5  -  -  G5 -  -  D5 - "},
    {{"Em", "Em"}, "G5  -  -  -  -  E5 G5 B5"},
    {{"Am", "Am"}, "A5  -  -  E5 -  -  C5 E5"},
    {{"Dm", "Dm"}, "F5  -  -  -  -  E5 F5 A5"},
    {{"G",  "G7"}, "G5  -  -  D5 -  -  G5 F5"},
    {{"Em", "A7"}, "E5  -  G5 -  A5 -  G5 E5"},
    {{"Dm", "G7"}, "F5  -  D5 -  B4 -  C5 D5"},

    {{"C",  "C" }, "E5  -  G5 E5 C5 -  .  G4"},
    {{"Em", "Em"}, "B4  -  E5 G5 -  E5 -  . "},
    {{"F",  "F" }, "A5  -  G5 F5 -  C5 D5 F5"},
    {{"Fm", "Fm"}, "Ab5 -  G5 F5 -  C5 D5 F5"},
    {{"C",  "Am"}, "E5  -  G5 -  C6 -  A5 E5"},
    {{"Dm", "G7"}, "F5  -  A5 -  G5 -  D5 - "},
    {{"C",  "C" }, "C5  -  -  -  .  .  .  . "},
    {{"G",  "G7"}, ".   .  G4 A4 B4 -  C5 D5"},
});
// clang-format on

/// The two bass notes of a chord, and a close voicing that stays below the melody.
struct Chord {
  std::string_view root;
  // Not a true fifth in each chord: C7, G7 and A7 put their third here (E, B and C sharp).
  std::string_view fifth;
  std::array<std::string_view, 4> voicing;
};

// The map is built on the first call and lives until the program ends, so the returned reference
// stays valid. A name that is not listed makes at() throw, so a new chord in the score needs an
// entry here.
const Chord& ChordNamed(std::string_view name) {
  static const std::map<std::string_view, Chord> kChords = {
      {"C", {"C3", "G2", {"G3", "C4", "E4", "G4"}}},  {"C7", {"C3", "E2", {"Bb3", "C4", "E4", "G4"}}},
      {"Dm", {"D3", "A2", {"A3", "D4", "F4", "A4"}}}, {"Em", {"E2", "B2", {"G3", "B3", "E4", "G4"}}},
      {"F", {"F2", "C3", {"A3", "C4", "F4", "A4"}}},  {"Fm", {"F2", "C3", {"Ab3", "C4", "F4", "Ab4"}}},
      {"G", {"G2", "D3", {"G3", "B3", "D4", "G4"}}},  {"G7", {"G2", "B2", {"G3", "B3", "D4", "F4"}}},
      {"Am", {"A2", "E2", {"A3", "C4", "E4", "A4"}}}, {"A7", {"A2", "C#3", {"A3", "C#4", "E4", "G4"}}}};
  return kChords.at(name);
}

/// When the given eighth of the piece is played, in seconds.
double TimeOf(int eighth) {
  // Eighth 3 is the second half of beat 1 and falls at (1 + 0.58) * 0.536 = 0.85 s, where even
  // eighths would give 0.80 s. Even-numbered eighths land exactly on a beat, so the swing does not
  // add up over the piece.
  const int beat = eighth / 2;
  return (beat + (eighth % 2) * kSwing) * kBeatSeconds;
}

// The cast relies on the enumerators standing in playing order and on eight bars of score for
// each. A section spans 64 eighths, so eighth 130 gives 130 / 64 = 2, the Bridge.
Section SectionAt(int eighth) { return static_cast<Section>(eighth / (kEighthsPerBar * kBarsPerSection)); }

/// One player's line before it is placed in the stereo picture.
struct Stem {
  float pan;   // -1 left to 1 right
  float room;  // how much of it reaches the reverberation
  Wave wave = {};

  // The duration is the difference of two swung times: one eighth lasts 0.31 s on the beat but
  // 0.225 s off it. A late start delays the note without shortening it.
  void Play(Instrument instrument, double hertz, int eighth, int length, float gain, double lateSeconds = 0) {
    Add(wave, instrument(hertz, TimeOf(eighth + length) - TimeOf(eighth)), TimeOf(eighth) + lateSeconds, gain);
  }
};

/// Plays the score, one part after the other, and mixes the parts down.
class Band {
 public:
  void PlayMelody();
  void PlayAccompaniment();
  void PlayDrums();
  [[nodiscard]] std::array<Wave, 2> MixDown() const;

 private:
  void PlayMelodyNote(double hertz, int eighth, int length);
  void PlayBass(const Chord& chord, int eighth, bool repeated);
  void PlayChord(const Chord& chord, int eighth);
  void Strum(const Chord& chord, int eighth, int length, float gain);

  static constexpr int kEighths = static_cast<int>(kScore.size()) * kEighthsPerBar;

  Stem _lead{.pan = -0.1f, .room = 0.4f};
  Stem _colour{.pan = -0.45f, .room = 0.6f};
  Stem _ukulele{.pan = 0.4f, .room = 0.3f};
  Stem _low{.pan = 0, .room = 0};
  Stem _percussion{.pan = 0.25f, .room = 0.2f};
};

void Band::PlayMelody() {
  int start = 0;
  for (const Bar& bar : kScore) {
    // Extraction skips runs of blanks, so the padding that lines up the columns has no effect.
    // Each bar must hold eight entries.
    std::istringstream text{std::string(bar.melody)};
    std::array<std::string, kEighthsPerBar> steps;
    for (std::string& step : steps) text >> step;

    for (size_t i = 0; i < steps.size(); ++i) {
      if (steps[i] == "-" || steps[i] == ".") continue;
      // In the first bar E5 is followed by one "-" and gets length 2. The scan ends at the bar
      // line, so a note cannot be held into the next bar.
      size_t length = 1;
      while (i + length < steps.size() && steps[i + length] == "-") ++length;
      PlayMelodyNote(Hertz(steps[i]), start + static_cast<int>(i), static_cast<int>(length));
    }
    start += kEighthsPerBar;
  }
}

void Band::PlayMelodyNote(double hertz, int eighth, int length) {
  const float accent = eighth % 2 == 0 ? 1.0f : 0.82f;
  const Section section = SectionAt(eighth);
  if (section == Section::Bridge) {
    _lead.Play(Flute, hertz, eighth, length, 0.2f * accent);
    return;
  }
  _lead.Play(Marimba, hertz, eighth, length, 0.5f * accent);
  // Half the frequency doubles the tune an octave below; the finale's bells double it an octave
  // above.
  if (section == Section::Answer) _colour.Play(Marimba, hertz / 2, eighth, length, 0.13f * accent);
  if (section == Section::Finale) _colour.Play(Bell, hertz * 2, eighth, length, 0.075f * accent);
}

void Band::PlayAccompaniment() {
  int start = 0;
  for (const Bar& bar : kScore) {
    for (size_t half = 0; half < bar.chords.size(); ++half, start += kEighthsPerChord) {
      const Chord& chord = ChordNamed(bar.chords[half]);
      // Comparing first letters makes G to G7 a repeat, so the second half opens on B2 rather than
      // on G2 again. C to F is no repeat, and F opens on its root.
      PlayBass(chord, start, half == 1 && bar.chords[0].front() == bar.chords[1].front());
      PlayChord(chord, start);
    }
  }
}

void Band::PlayBass(const Chord& chord, int eighth, bool repeated) {
  _low.Play(Bass, Hertz(repeated ? chord.fifth : chord.root), eighth, 3, 0.24f);
  if (SectionAt(eighth) == Section::Verse) return;
  _low.Play(Bass, Hertz(repeated ? chord.root : chord.fifth), eighth + 3, 1, 0.15f);
}

void Band::PlayChord(const Chord& chord, int eighth) {
  const Section section = SectionAt(eighth);
  if (section == Section::Bridge) {
    for (int i = 0; i < kEighthsPerChord; ++i) {
      // Each note lasts three eighths while the next starts after one, so the broken chord
      // overlaps and rings on into the following chord.
      _ukulele.Play(Ukulele, Hertz(chord.voicing.at(static_cast<size_t>(i))), eighth + i, 3, 0.13f);
    }
  } else {
    Strum(chord, eighth, 2, 0.04f);
    Strum(chord, eighth + 2, 1, 0.065f);
    Strum(chord, eighth + 3, 1, 0.04f);
  }
  if (section == Section::Verse) return;
  for (const std::string_view note : chord.voicing) _colour.Play(Pad, Hertz(note), eighth, kEighthsPerChord, 0.022f);
}

// The hand goes down the strings on a beat and up between beats.
void Band::Strum(const Chord& chord, int eighth, int length, float gain) {
  constexpr double kSecondsPerString = 0.009;
  for (size_t i = 0; i < chord.voicing.size(); ++i) {
    // Chords start on multiples of four, so the strums at offsets 0 and 2 run up the voicing from
    // its lowest note and the one at offset 3 runs down. The last of four strings sounds 27 ms
    // after the first.
    const size_t string = eighth % 2 == 0 ? i : chord.voicing.size() - 1 - i;
    _ukulele.Play(Ukulele, Hertz(chord.voicing[string]), eighth, length, gain,
                  static_cast<double>(i) * kSecondsPerString);
  }
}

void Band::PlayDrums() {
  const Wave kick = Tone({.fromHertz = 120, .toHertz = 42, .seconds = 0.16, .attackSeconds = 0.004});
  for (int eighth = 0; eighth < kEighths; ++eighth) {
    // The second argument differs for each eighth, from 1 to 256.
    const Wave shaker = Noise({.fromHertz = 5500, .toHertz = 7000, .seconds = 0.09, .attackSeconds = 0.015},
                              static_cast<unsigned>(eighth) + 1);
    Add(_percussion.wave, shaker, TimeOf(eighth), eighth % 2 == 0 ? 0.035f : 0.06f);

    const Section section = SectionAt(eighth);
    if (section != Section::Answer && section != Section::Finale) continue;
    // The kick falls on the first and third beats of the bar, the wood block on the second and
    // fourth. The kick shares the bass stem, which keeps it central and out of the reverberation.
    if (eighth % 4 == 0) Add(_low.wave, kick, TimeOf(eighth), 0.16f);
    if (eighth % 4 == 2) _percussion.Play(WoodBlock, Hertz(eighth % 8 == 2 ? "C6" : "G5"), eighth, 1, 0.11f);
  }
}

std::array<Wave, 2> Band::MixDown() const {
  constexpr double kRoomSeconds = 1.3;
  std::array<Wave, 2> channels;
  Wave room;
  for (const Stem* stem : {&_lead, &_colour, &_ukulele, &_low, &_percussion}) {
    // The angle runs from 0 (left) to a quarter turn (right). The squares of its cosine and sine
    // sum to 1, so panning leaves the power unchanged; pan 0 gives both sides 0.71.
    const float angle = (stem->pan + 1) * std::numbers::pi_v<float> / 4;
    Add(channels[0], stem->wave, 0, std::cos(angle));
    Add(channels[1], stem->wave, 0, std::sin(angle));
    Add(room, stem->wave, 0, stem->room / 2);
  }
  Add(channels[0], Reverberation(room, kRoomSeconds, 1));
  Add(channels[1], Reverberation(room, kRoomSeconds, 1.09));
  // Folding follows the reverberation so that its tail also carries over into the start of the
  // loop. The loop lasts 128 beats, or 3,024,000 samples.
  for (Wave& channel : channels) FoldIntoLoop(channel, SampleCount(TimeOf(kEighths)));
  // Folding adds samples together and can raise the peak, so the level is set last.
  Normalise(channels, 0.6f);
  return channels;
}

}  // namespace

std::array<Wave, 2> ParkTheme() {
  Band band;
  band.PlayMelody();
  band.PlayAccompaniment();
  band.PlayDrums();
  return band.MixDown();
}

}  // namespace SoundGenerator
