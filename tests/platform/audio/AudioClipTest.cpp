/*
 * Checks what AudioClip accepts and how it normalises samples: bad layouts yield null, while bad
 * sample values are repaired.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace {

struct BadLayout {
  size_t samples;
  int channels;
  int frequency;
};

class AudioClipRejects : public ::testing::TestWithParam<BadLayout> {};

TEST_P(AudioClipRejects, LayoutsThatCannotBePlayed) {
  const BadLayout bad = GetParam();
  EXPECT_EQ(AudioClip::Create("bad", std::vector<float>(bad.samples, 0.0f), bad.channels, bad.frequency), nullptr);
}

// In turn: no channels, too many channels, no frequency, too high a frequency, and 101 samples
// that do not divide into two channels.
INSTANTIATE_TEST_SUITE_P(Layouts, AudioClipRejects,
                         ::testing::Values(BadLayout{100, 0, 44100}, BadLayout{100, 9, 44100}, BadLayout{100, 1, 0},
                                           BadLayout{100, 2, 500000}, BadLayout{101, 2, 44100}));

TEST(AudioClip, LengthFollowsFramesAndFrequency) {
  // 44100 interleaved values in two channels make 22050 frames, which last 0.5 s at 44100 Hz.
  auto clip = AudioClip::Create("tone", std::vector<float>(2 * 22050, 0.0f), 2, 44100);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 22050);
  EXPECT_DOUBLE_EQ(clip->lengthSeconds(), 0.5);
  EXPECT_EQ(clip->name(), "tone");
}

TEST(AudioClip, NonFiniteSamplesBecomeSilenceAndPeaksAreClamped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  auto clip = AudioClip::Create("wild", {nan, inf, 1.5f, -3.0f, 0.25f}, 1, 8000);
  ASSERT_NE(clip, nullptr);
  // Infinity becomes 0 rather than the peak 1; only finite values are clamped.
  EXPECT_EQ(clip->data(), (std::vector<float>{0.0f, 0.0f, 1.0f, -1.0f, 0.25f}));
}

TEST(AudioClip, Int16SamplesMapOntoTheUnitRange) {
  const std::vector<std::int16_t> pcm{0, 32767, -32768, 16384};
  auto clip = AudioClip::CreateFromInt16("pcm", pcm, 2, 8000);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 2);
  EXPECT_FLOAT_EQ(clip->data()[0], 0.0f);
  EXPECT_FLOAT_EQ(clip->data()[1], 1.0f);
  EXPECT_FLOAT_EQ(clip->data()[2], -1.0f);
  // Both ends of the lopsided 16-bit range map to exactly 1 and -1, so the middle is compared with
  // a tolerance that allows either divisor: 16384 / 32767 is about 0.500015.
  EXPECT_NEAR(clip->data()[3], 0.5f, 1e-4f);
}

}  // namespace
