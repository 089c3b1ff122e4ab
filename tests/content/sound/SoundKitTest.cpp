/*
 * Checks the synthesised game sounds as raw samples and as shared clips. A table pairs each sound
 * with its expected length, and two parameterised tests run over it: one measures length, level
 * and silent ends of the samples, the other checks that the kit hands out one clip per sound. A
 * separate test looks at the seam of looping sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/sound/SoundKit.h"

namespace {

struct SoundCase {
  GameSound sound;
  double seconds;
};

class SoundKitSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundKitSound, HasItsLengthAndCleanAudibleSamples) {
  const SoundCase c = GetParam();
  const std::vector<float> samples = SoundKit::Synthesize(c.sound);
  ASSERT_FALSE(samples.empty());
  // At 44100 samples a second, 0.06 seconds is 2646 samples; the tolerance is one sample, enough
  // for rounding.
  EXPECT_NEAR(static_cast<double>(samples.size()) / 44100.0, c.seconds, 1.0 / 44100.0);

  double energy = 0;
  float peak = 0;
  for (float s : samples) {
    // Checked first because NaN would slip through the peak: std::max keeps its first argument
    // when the comparison with NaN is false.
    ASSERT_TRUE(std::isfinite(s));
    peak = std::max(peak, std::abs(s));
    energy += static_cast<double>(s) * s;
  }
  EXPECT_LT(peak, 1.0f) << "normalised below full scale, never clipped";
  EXPECT_GT(peak, 0.3f);
  // The root mean square measures loudness over the whole length, so a single loud spike in near
  // silence meets the peak limit but not this one.
  EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.02) << "clearly audible";
  // Starting and ending at silence means no click when the sound starts, stops or repeats.
  EXPECT_LT(std::abs(samples.front()), 0.01f);
  EXPECT_LT(std::abs(samples.back()), 0.01f);
}

TEST_P(SoundKitSound, IsMadeOnceAndShared) {
  const AudioClipPtr clip = SoundKit::Get(GetParam().sound);
  ASSERT_NE(clip, nullptr);
  // Equal handles mean the same clip object, so the second request did not build another.
  EXPECT_EQ(clip, SoundKit::Get(GetParam().sound));
  EXPECT_NEAR(clip->lengthSeconds(), GetParam().seconds, 1.0 / 44100.0);
  EXPECT_EQ(clip->name(), SoundKit::Name(GetParam().sound));
}

INSTANTIATE_TEST_SUITE_P(Kit, SoundKitSound,
                         ::testing::Values(SoundCase{GameSound::Click, 0.06}, SoundCase{GameSound::WindowOpen, 0.35},
                                           SoundCase{GameSound::WindowClose, 0.30}, SoundCase{GameSound::ReelLoop, 1.0},
                                           SoundCase{GameSound::ReelStop, 0.25}, SoundCase{GameSound::CoinWin, 1.2},
                                           SoundCase{GameSound::FreeSpinWin, 2.0}, SoundCase{GameSound::LostSpin, 0.8},
                                           SoundCase{GameSound::Bonus, 1.8}, SoundCase{GameSound::MusicLoop, 10.0}),
                         [](const ::testing::TestParamInfo<SoundCase>& param) {
                           std::string name(SoundKit::Name(param.param.sound));
                           // GoogleTest allows only letters, digits and underscores in parameter
                           // names, so the dashes of the kit's names are taken out.
                           std::erase(name, '-');
                           return name;
                         });

TEST(SoundKitLoops, RunFromTheirEndIntoTheirStartWithoutAJump) {
  for (GameSound sound : SoundKit::kAllSounds) {
    if (!SoundKit::IsLoop(sound)) continue;
    const std::vector<float> samples = SoundKit::Synthesize(sound);
    // The step across the seam is no bigger than an ordinary step inside the sound.
    float largestStep = 0;
    // Starts at 1 because each step is measured from the previous sample.
    for (size_t i = 1; i < samples.size(); ++i)
      largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    // When a loop repeats, the last sample is followed by the first. That step is judged against
    // the sound's own largest step, since a fixed limit would not suit both quiet and lively
    // sounds.
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << SoundKit::Name(sound);
  }
}

}  // namespace
