/*
 * Loads the generated sound files and measures their samples: loudness, distinct openings, quiet
 * edges and, for the looping theme, a smooth seam. The reading of note names is checked apart from
 * the files.
 */
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/io/assets.h"
#include "sound_generator/instruments.h"
#include "support/engine/engine_test.h"

namespace SoundGenerator {
namespace {

using Engine::AudioClip;

constexpr const char* kTheme = "sounds/park_theme.wav";

/// Listens to the files that the build made.
using GeneratedSounds = Testing::EngineTest;

// A sample is widened to int before abs, so -32768 gives 32768 without overflow. No samples give
// 0.
int PeakOf(std::span<const int16_t> samples) {
  int peak = 0;
  for (const int16_t sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST_F(GeneratedSounds, AreAudibleDistinctAndNeverClip) {
  const std::vector<std::string> assets = Engine::Assets::List("sounds", ".wav");
  ASSERT_GT(assets.size(), 10U);
  std::set<std::vector<int16_t>> openings;
  for (const std::string& asset : assets) {
    SCOPED_TRACE(asset);
    const auto clip = AudioClip::Load(asset);
    const std::span<const int16_t> samples = clip->Samples();
    // Together with the next check this keeps each peak from 3277 to 22936.
    EXPECT_GT(PeakOf(samples), INT16_MAX / 10);
    EXPECT_LT(PeakOf(samples), INT16_MAX * 0.7);
    // A set refuses a duplicate, so two files with the same first 1000 samples fail here.
    EXPECT_TRUE(openings.emplace(samples.begin(), samples.begin() + 1000).second);
    if (asset == kTheme) continue;

    EXPECT_EQ(clip->Channels(), 1) << "only a mono sound can be placed in the park";
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LT(PeakOf(samples.last(20)), 30);
  }
}

TEST_F(GeneratedSounds, TheThemeIsLongAndItsSeamHasNoClickAndNoGap) {
  const auto theme = AudioClip::Load(kTheme);
  EXPECT_GE(theme->Length(), 45);
  ASSERT_EQ(theme->Channels(), 2);

  // A click is a sudden bend in the wave, so the seam may bend no more sharply than the music just before it.
  constexpr ptrdiff_t kAround = 2000;
  // The end comes first and the beginning after it, so the seam lies at index 2000.
  std::vector<int16_t> joined(theme->Samples().end() - kAround, theme->Samples().end());
  EXPECT_GT(PeakOf(joined), INT16_MAX / 50);
  joined.insert(joined.end(), theme->Samples().begin(), theme->Samples().begin() + kAround);
  // Stereo samples alternate, so the neighbour in the same channel is two away. A straight run of
  // 10, 20, 30 gives 0, while 10, 20, 0 gives 30.
  const auto sharpestBend = [&](size_t from, size_t to) {
    int sharpest = 0;
    for (size_t i = from; i < to; ++i)
      sharpest = std::max(sharpest, std::abs(joined[i - 2] - 2 * joined[i] + joined[i + 2]));
    return sharpest;
  };
  // Indexes 1998 to 2001 are those whose neighbours lie across the seam. The other range starts at
  // 2 to keep i - 2 inside the vector.
  EXPECT_LE(sharpestBend(kAround - 2, kAround + 2), sharpestBend(2, kAround - 2));
}

TEST(Hertz, ReadsNoteNames) {
  EXPECT_DOUBLE_EQ(Hertz("A4"), 440);
  EXPECT_NEAR(Hertz("C4"), 261.63, 0.01);
  EXPECT_DOUBLE_EQ(Hertz("C#3"), Hertz("Db3"));
  for (const char* text : {"", "C", "H4", "Cx4", "C#"}) EXPECT_THROW((void)Hertz(text), std::invalid_argument) << text;
}

}  // namespace
}  // namespace SoundGenerator
