/*
 * Drives the SDL mixer through SDL's dummy audio driver, so voices can start, stop and be looked
 * up without sound hardware. The fixture selects that driver and opens one mixer before each test;
 * the voice id that Play returns is then handed to IsPlaying and Stop, with 0 meaning the clip was
 * refused. The last test works without the fixture and names a driver that does not exist, to
 * reach the silent fallback.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/log/Debug.h"
#include "platform/sdl/SdlMixer.h"

namespace {

// Long enough that none ends on the dummy device while a test looks at it.
AudioClipPtr Tone(int channels, int frequency, double seconds = 10.0) {
  const auto frames = static_cast<size_t>(seconds * frequency);
  std::vector<float> pcm(frames * static_cast<size_t>(channels), 0.1f);
  return AudioClip::Create("tone", std::move(pcm), channels, frequency);
}

// Sets an environment variable for the life of the object, restoring what was there.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into previous_ before setenv runs, since that call may invalidate
    // the pointer getenv returned. had_ keeps an unset variable apart from one set to an empty
    // value.
    const char* previous = std::getenv(name);
    had_ = previous != nullptr;
    if (had_) previous_ = previous;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_, previous_.c_str(), 1);
    else
      unsetenv(name_);
  }

private:
  const char* name_;
  bool had_ = false;
  std::string previous_;
};

struct SdlMixerTest : ::testing::Test {
  // Declared ahead of mixer, so the variable is set before SetUp opens the device and restored
  // only after the mixer is destroyed.
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};

  void SetUp() override {
    mixer = SdlMixer::Open();
    ASSERT_NE(mixer, nullptr) << "the dummy audio driver should always open";
  }
  std::unique_ptr<SdlMixer> mixer;
};

TEST_F(SdlMixerTest, PlaysConvertedClipsUntilStopped) {
  for (const auto& clip : {Tone(1, 22050), Tone(2, 48000), Tone(1, 44100, 0.5)}) {
    const VoiceId voice = mixer->Play(clip, {0.5f, false, 1.0f});
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
  }
}

TEST_F(SdlMixerTest, LoopingAndPitchedVoicesPlayAndStopAllEndsThem) {
  const AudioClipPtr clip = Tone(2, 44100, 0.2);
  const VoiceId looping = mixer->Play(clip, {1.0f, true, 1.0f});
  const VoiceId fast = mixer->Play(clip, {1.0f, true, 2.0f});
  EXPECT_TRUE(mixer->IsPlaying(looping));
  EXPECT_TRUE(mixer->IsPlaying(fast));
  mixer->StopAll();
  EXPECT_FALSE(mixer->IsPlaying(looping));
  EXPECT_FALSE(mixer->IsPlaying(fast));
}

TEST_F(SdlMixerTest, MoreVoicesThanChannelsGrowTheChannelPool) {
  const AudioClipPtr clip = Tone(1, 22050);
  std::vector<VoiceId> voices;
  for (int i = 0; i < 48; ++i) voices.push_back(mixer->Play(clip, {0.1f, false, 1.0f}));
  for (VoiceId voice : voices) EXPECT_TRUE(mixer->IsPlaying(voice)) << voice;
}

TEST_F(SdlMixerTest, AStaleVoiceNeverReadsAsTheOneReusingItsChannel) {
  const AudioClipPtr clip = Tone(1, 22050);
  const VoiceId first = mixer->Play(clip, {1.0f, false, 1.0f});
  mixer->Stop(first);
  // Started after the Stop so that it can take the freed channel; a look-up by channel alone would
  // then report the first id as playing.
  const VoiceId second = mixer->Play(clip, {1.0f, false, 1.0f});
  EXPECT_FALSE(mixer->IsPlaying(first));
  EXPECT_TRUE(mixer->IsPlaying(second));
  mixer->Stop(first);  // stopping the old id leaves the new voice alone
  EXPECT_TRUE(mixer->IsPlaying(second));
}

TEST_F(SdlMixerTest, EmptyClipsAndASecondDeviceAreRefused) {
  EXPECT_EQ(mixer->Play(AudioClip::Create("empty", {}, 1, 8000), {}), 0u);
  EXPECT_EQ(mixer->Play(nullptr, {}), 0u);
  EXPECT_EQ(SdlMixer::Open(), nullptr);
}

TEST(SdlMixerFallback, WithoutADeviceTheGamePlaysSilently) {
  std::vector<std::string> lines;
  const int id = Debug::AddLogCallback([&](const std::string& m, const std::string&, LogType) { lines.push_back(m); });

  std::unique_ptr<AudioMixer> mixer;
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    mixer = SdlMixer::OpenOrSilent();
  }
  // Removed before the first ASSERT, which returns from the test on failure and would leave a
  // callback referring to the destroyed lines vector.
  Debug::RemoveLogCallback(id);
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(mixer->name(), "silent");
  EXPECT_FALSE(lines.empty());
}

}  // namespace
