/*
 * Checks how an AudioSource drives its mixer, and how long sounds last when game time, not a sound
 * device, moves them on. The fixture installs a SilentMixer and steps a manual clock, so play
 * lengths can be counted in whole frames. One test swaps in a recording mixer to see the volumes
 * the source passes down, and the last replaces the mixer in the middle of a clip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/time/Clock.h"

namespace {

AudioClipPtr SilentClip(double seconds, int frequency = 48000) {
  // Rounded, because a product such as seconds times 48000 can land just below a whole number, and
  // truncating would lose a frame.
  const auto frames = static_cast<size_t>(std::llround(seconds * frequency));
  return AudioClip::Create("clip", std::vector<float>(frames, 0.0f), 1, frequency);
}

struct AudioFixture : ::testing::Test {
  AudioFixture() {
    auto silent = std::make_unique<SilentMixer>();
    // Ownership moves to Audio on the next line, so this pointer is only borrowed. Tests that
    // replace the mixer do not use it afterwards.
    mixer = silent.get();
    Audio::SetMixer(std::move(silent));
    engine.RunFrames(3);  // start from a game time other than zero
  }
  // Runs before the members are destroyed, so the test's mixer is replaced while engine and source
  // still exist.
  ~AudioFixture() override { Audio::SetMixer(nullptr); }

  // The cast holds only because a default Engine runs on a ManualClock.
  ManualClock& clock() { return static_cast<ManualClock&>(engine.clock()); }
  // Frames the source keeps playing for, counting from now.
  int FramesPlaying(const AudioSource& playing, int limit = 10000) {
    // The limit stops a source that never ends from hanging the test; a result equal to it can
    // mean the source is still playing.
    int frames = 0;
    while (playing.isPlaying() && frames < limit) {
      engine.RunFrames(1);
      ++frames;
    }
    return frames;
  }

  Engine engine;
  SilentMixer* mixer = nullptr;
  AudioSource& source = GameObject::Create("speaker").AddComponent<AudioSource>();
};

// frames is the number of engine frames of step seconds for which a clip must report that it is
// playing at the given pitch.
struct LengthCase {
  double clipSeconds;
  double step;
  float pitch;
  int frames;
};

class SilentMixerLength : public AudioFixture, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(SilentMixerLength, IsPlayingLastsExactlyTheClipLength) {
  const LengthCase c = GetParam();
  clock().SetStep(c.step);
  source.clip = SilentClip(c.clipSeconds);
  source.SetPitch(c.pitch);
  source.Play();
  EXPECT_EQ(FramesPlaying(source), c.frames);
}

// Expected frames are clip length / pitch / step, rounded up: 1.0 s at pitch 2 lasts 0.5 s, or 25
// steps of 0.02 s, and 0.5 s at pitch 0.5 lasts 1 s, or 100 steps of 0.01 s.
INSTANTIATE_TEST_SUITE_P(Clips, SilentMixerLength,
                         ::testing::Values(LengthCase{0.5, 1.0 / 60.0, 1.0f, 30}, LengthCase{1.0, 0.02, 1.0f, 50},
                                           LengthCase{0.75, 0.1, 1.0f, 8},  // ends inside the eighth frame
                                           LengthCase{1.0, 0.02, 2.0f, 25}, LengthCase{0.5, 0.01, 0.5f, 100}));

TEST_F(AudioFixture, LoopKeepsPlayingUntilStopAndTimeWraps) {
  clock().SetStep(0.05);
  source.clip = SilentClip(0.4);
  source.loop = true;
  source.Play();
  engine.RunFrames(50);  // 2.5 s, six and a quarter loops
  EXPECT_TRUE(source.isPlaying());
  // 2.5 s minus six loops of 0.4 s leaves 0.1 s.
  EXPECT_NEAR(source.time(), 0.1, 1e-4);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  // Stop also rewinds; the position does not stay where the sound ended.
  EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioFixture, PlayRestartsTheClip) {
  clock().SetStep(0.1);
  source.clip = SilentClip(1.0);
  source.Play();
  engine.RunFrames(6);
  source.Play();
  EXPECT_NEAR(source.time(), 0.0, 1e-6);
  // A full 10 frames remain. Had the second Play gone on from 0.6 s, only about 4 would be left.
  EXPECT_EQ(FramesPlaying(source), 10);
}

TEST_F(AudioFixture, OneShotPlaysOnTopAndStopEndsEverything) {
  clock().SetStep(0.1);
  // No clip is set on the source yet; a one-shot brings its own and still counts as playing.
  source.PlayOneShot(SilentClip(0.3));
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(FramesPlaying(source), 3);

  source.clip = SilentClip(1.0);
  source.loop = true;
  source.Play();
  source.PlayOneShot(SilentClip(5.0));
  // A looping clip and a 5 s one-shot are both sounding here, and neither would end by itself this
  // soon.
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

struct VolumeCase {
  float set;
  float expected;
};

class AudioSourceVolume : public AudioFixture, public ::testing::WithParamInterface<VolumeCase> {};

// The source and the mixer's master volume follow the same clamping rule, so one table serves
// both.
TEST_P(AudioSourceVolume, ClampsToTheUnitRange) {
  source.SetVolume(GetParam().set);
  EXPECT_FLOAT_EQ(source.volume(), GetParam().expected);
  mixer->SetMasterVolume(GetParam().set);
  EXPECT_FLOAT_EQ(mixer->masterVolume(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, AudioSourceVolume,
                         ::testing::Values(VolumeCase{-0.5f, 0.0f}, VolumeCase{0.0f, 0.0f}, VolumeCase{0.4f, 0.4f},
                                           VolumeCase{1.0f, 1.0f}, VolumeCase{7.0f, 1.0f}));

// Records the volume each voice was last given, to see what a source asks of its mixer.
class VolumeRecordingMixer final : public AudioMixer {
public:
  VoiceId Play(const AudioClipPtr&, const VoiceParams& params) override {
    const VoiceId id = NextVoiceId();
    volumes[id] = params.volume;
    return id;
  }
  void Stop(VoiceId voice) override { volumes.erase(voice); }
  void StopAll() override { volumes.clear(); }
  // A voice counts as playing while it has an entry, so Stop works by erasing it; no clip ever
  // runs out in this mixer.
  bool IsPlaying(VoiceId voice) const override { return volumes.count(voice) != 0; }
  double Position(VoiceId) const override { return 0; }
  void SetVolume(VoiceId voice, float volume) override { volumes[voice] = volume; }
  std::string_view name() const override { return "recording"; }

  std::map<VoiceId, float> volumes;
};

TEST_F(AudioFixture, VolumeAndMuteReachWhatIsAlreadySounding) {
  auto recording = std::make_unique<VolumeRecordingMixer>();
  VolumeRecordingMixer& rec = *recording;
  Audio::SetMixer(std::move(recording));
  source.clip = SilentClip(2.0);
  source.SetVolume(0.8f);
  source.Play();
  source.PlayOneShot(SilentClip(2.0), 0.5f);
  ASSERT_EQ(rec.volumes.size(), 2u);
  // The map is sorted by voice id, so with rising ids begin() is the clip started by Play and
  // rbegin() the later one-shot.
  EXPECT_FLOAT_EQ(rec.volumes.begin()->second, 0.8f);
  // A one-shot's own scale multiplies the source volume: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(rec.volumes.rbegin()->second, 0.4f);

  source.SetVolume(0.5f);
  EXPECT_FLOAT_EQ(rec.volumes.begin()->second, 0.5f);
  // The one-shot keeps its scale of 0.5 when the source volume changes: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(rec.volumes.rbegin()->second, 0.25f);
  source.SetMute(true);
  for (const auto& [voice, volume] : rec.volumes) EXPECT_EQ(volume, 0.0f) << voice;
  EXPECT_TRUE(source.isPlaying());  // a muted source keeps its place in the clip
}

TEST_F(AudioFixture, SilentMixerHearsVoiceTimesMaster) {
  mixer->SetMasterVolume(0.5f);
  const VoiceId voice = mixer->Play(SilentClip(1.0), {0.8f, false, 1.0f});
  EXPECT_FLOAT_EQ(mixer->EffectiveVolume(voice), 0.4f);
  mixer->Stop(voice);
  // A stopped voice reads as silent.
  EXPECT_EQ(mixer->EffectiveVolume(voice), 0.0f);
}

TEST_F(AudioFixture, DisablingTheSourceStopsIt) {
  source.clip = SilentClip(3.0);
  source.Play();
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  source.Play();  // refused with a warning while disabled
  EXPECT_FALSE(source.isPlaying());
  // Enabling alone is not shown to resume the clip; the test calls Play again.
  source.SetEnabled(true);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioFixture, ReplacingTheMixerEndsOldVoicesAndKeepsTheMasterVolume) {
  mixer->SetMasterVolume(0.3f);
  source.clip = SilentClip(3.0);
  source.Play();
  Audio::SetMixer(nullptr);
  EXPECT_FALSE(source.isPlaying());
  // Passing null still leaves a usable mixer behind Audio::mixer(), and the master volume set on
  // the old one carries over to it.
  EXPECT_FLOAT_EQ(Audio::mixer().masterVolume(), 0.3f);
}

}  // namespace
