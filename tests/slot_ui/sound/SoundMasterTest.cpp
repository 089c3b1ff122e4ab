/*
 * Checks the sound service through what it leaves behind: stored settings, the looping music
 * source and the short-lived sources it makes for single clips. The fixture only creates the
 * service and sets its music; a test calls Begin() to run the first frame, in which the service
 * reads or stores its settings and starts the music. Time then moves in eighths of a second, so
 * fades, delays and clip ends are reached by stepping the engine. Many tests step 1.5 s first to
 * get the opening fade in out of the way.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/time/Time.h"
#include "slot_ui/sound/SoundMaster.h"
#include "slot_ui/sound/SoundRig.h"

namespace {

using Zelto::SoundMaster;

struct SoundMasterTest : SoundRig {
  GameObject& object = GameObject::Create("Sounds");
  SoundMaster& sounds = object.AddComponent<SoundMaster>();
  AudioClipPtr song = Clip("song", 4.0);
  AudioClipPtr ding = Clip("ding", 0.5);

  SoundMasterTest() { sounds.music = song; }
  // Kept out of the constructor so that a test can change settings or fields before the service
  // starts.
  void Begin() { engine.Frame(); }
  AudioSource& Music() { return *sounds.musicSource; }
};

TEST_F(SoundMasterTest, FirstRunStoresTheDefaultsAndStartsTheMusicWithAFadeIn) {
  Begin();
  EXPECT_EQ(Settings::GetInt("zt_soundon", -1), 1);
  EXPECT_EQ(Settings::GetInt("zt_musicon", -1), 1);
  EXPECT_EQ(Settings::GetFloat("zt_volume", -1.0f), 1.0f);
  EXPECT_EQ(SoundMaster::Instance(), &sounds);
  ASSERT_EQ(Child(object, "music"), &Music());
  EXPECT_TRUE(Music().loop);
  EXPECT_EQ(Music().clip, song);
  EXPECT_TRUE(Music().isPlaying());
  engine.Step(0.5);
  // Full music level is volume 1 times the default multiplier 0.1, and the fade takes about a
  // second, so half a second gives 0.05. The tolerance is a little more than one frame of the
  // fade, 0.0125.
  EXPECT_NEAR(Music().volume(), 0.05f, 0.015f);
  engine.Step(0.75);
  EXPECT_FLOAT_EQ(Music().volume(), 0.1f);
}

// A flag counts as on when it is above zero, so 2 is on. The volume is clamped to 0..1: 7 is heard
// as 1 and -1 as 0.
struct StoredCase {
  int soundOn;
  int musicOn;
  float volume;
  float heardVolume;  // what the stored volume becomes
};

class SoundMasterStored : public SoundMasterTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(SoundMasterStored, StartReadsTheStoredSettings) {
  const StoredCase c = GetParam();
  Settings::SetInt("zt_soundon", c.soundOn);
  Settings::SetInt("zt_musicon", c.musicOn);
  Settings::SetFloat("zt_volume", c.volume);
  Begin();
  EXPECT_EQ(sounds.SoundOn(), c.soundOn > 0);
  EXPECT_EQ(sounds.MusicOn(), c.musicOn > 0);
  EXPECT_EQ(sounds.Volume(), c.heardVolume);
  // The case with volume -1 has its music flag on: music at volume 0 is silent but still playing.
  EXPECT_EQ(Music().isPlaying(), c.musicOn > 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, SoundMasterStored,
                         ::testing::Values(StoredCase{0, 1, 0.5f, 0.5f}, StoredCase{1, 0, 1.0f, 1.0f},
                                           StoredCase{2, 0, 7.0f, 1.0f}, StoredCase{1, 1, -1.0f, 0.0f}));

TEST_F(SoundMasterTest, WithoutSavingNothingIsStored) {
  // Must be off before Begin(), because the first start would otherwise store the defaults.
  sounds.saveSettings = false;
  Begin();
  sounds.SetSound(false);
  sounds.SetVolume(0.3f);
  EXPECT_FALSE(Settings::HasKey("zt_soundon"));
  EXPECT_FALSE(Settings::HasKey("zt_volume"));
  EXPECT_FLOAT_EQ(sounds.Volume(), 0.3f);
}

TEST_F(SoundMasterTest, VolumeGoesToEverySourceAndTimesTheMultiplierToTheMusic) {
  Begin();
  // Lets the fade in finish, so the music volume below is the exact product 0.5 * 0.1 = 0.05 and
  // not a point on the ramp.
  engine.Step(1.5);
  sounds.PlayClip(0.0f, ding);
  sounds.SetVolume(0.5f);
  EXPECT_FLOAT_EQ(Settings::GetFloat("zt_volume"), 0.5f);
  EXPECT_FLOAT_EQ(Music().volume(), 0.05f);
  ASSERT_EQ(OneShots(object).size(), 1u);
  EXPECT_FLOAT_EQ(OneShots(object)[0]->volume(), 0.5f);
  // This clip starts after the volume change and takes the current volume along: 0.5 * 0.5 = 0.25.
  // The clip already playing is still there, hence index 1.
  sounds.SoundPlayClipAtPos(0.0f, ding, {1, 2, 3}, 0.5f, {});
  EXPECT_FLOAT_EQ(OneShots(object)[1]->volume(), 0.25f) << "multiplier times volume";
  EXPECT_EQ(OneShots(object)[1]->transform().position(), Vector3(1, 2, 3));
}

TEST_F(SoundMasterTest, SixClipsInOneFramePlayFiveAndDropTheSixthWithoutItsCallback) {
  Begin();
  int done = 0;
  // The service holds at most five clip sources at a time. A clip beyond that is dropped silently,
  // so a caller must not rely on its callback arriving.
  for (int i = 0; i < 6; ++i) sounds.PlayClip(0.0f, ding, [&done] { ++done; });
  EXPECT_EQ(OneShots(object).size(), 5u);
  EXPECT_EQ(sounds.tempAudioSources.size(), 5u);
  engine.Frame();
  for (AudioSource* source : OneShots(object)) EXPECT_TRUE(source->isPlaying());
  engine.Step(0.75);
  EXPECT_EQ(done, 5);
  EXPECT_TRUE(OneShots(object).empty()) << "finished sources are destroyed";
  EXPECT_TRUE(sounds.tempAudioSources.empty());
  sounds.PlayClip(0.0f, ding, [&done] { ++done; });
  EXPECT_EQ(OneShots(object).size(), 1u) << "room again once they finished";
}

TEST_F(SoundMasterTest, SoundOffPlaysNoClipAndFiresNoCallbackWhileMusicFollowsItsOwnFlag) {
  Begin();
  sounds.SetSound(false);
  EXPECT_EQ(Settings::GetInt("zt_soundon"), 0);
  int done = 0;
  sounds.PlayClip(0.0f, ding, [&done] { ++done; });
  // The fixture sets no click clip, and an empty clip would still report, so a count of zero shows
  // that the sound flag is checked first.
  sounds.SoundPlayClick(0.0f, [&done] { ++done; });
  engine.Step(2.0);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(OneShots(object).empty());
  EXPECT_TRUE(Music().isPlaying());
}

TEST_F(SoundMasterTest, ADelayedClipStartsAfterItsDelayAndReportsAfterItsLength) {
  Begin();
  std::optional<float> doneAt;
  const float start = Time::time();
  // The delay of 0.5 s and the length of 0.5 s put the callback at about 1.0 s. The source exists
  // from the call on: it is still waiting at 0.25 s and sounding at 0.75 s.
  sounds.PlayClip(0.5f, ding, [&doneAt] { doneAt = Time::time(); });
  engine.Step(0.25);
  ASSERT_EQ(OneShots(object).size(), 1u);
  EXPECT_FALSE(OneShots(object)[0]->isPlaying());
  engine.Step(0.5);
  EXPECT_TRUE(OneShots(object)[0]->isPlaying());
  engine.Step(1.0);
  ASSERT_TRUE(doneAt.has_value());
  EXPECT_NEAR(*doneAt - start, 1.0f, 0.2f);
}

TEST_F(SoundMasterTest, AnEmptyClipPlaysNothingButStillCleansUpAndReports) {
  Begin();
  int done = 0;
  sounds.SoundPlayOpenWindow(0.0f, [&done] { ++done; });  // openWindow is not set
  engine.Frame();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(sounds.tempAudioSources.empty());
}

TEST_F(SoundMasterTest, MusicOffFadesOutAndStopsThenOnFadesBackIn) {
  Begin();
  engine.Step(1.5);
  sounds.SetMusic(false);
  EXPECT_EQ(Settings::GetInt("zt_musicon"), 0);
  engine.Step(0.5);
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_NEAR(Music().volume(), 0.05f, 0.015f);
  engine.Step(0.75);
  // The source is stopped only when the fade out has ended, about a second after SetMusic(false),
  // and is left at volume 0.
  EXPECT_FALSE(Music().isPlaying());
  EXPECT_EQ(Music().volume(), 0.0f);
  sounds.SetMusic(true);
  EXPECT_TRUE(Music().isPlaying());
  engine.Step(1.25);
  EXPECT_FLOAT_EQ(Music().volume(), 0.1f);
}

TEST_F(SoundMasterTest, RestartingTheMusicDuringItsFadeOutEndsTheFadeAndFadesInAgain) {
  Begin();
  engine.Step(1.5);
  sounds.StopMusic();
  engine.Step(0.5);
  // Half way through the fade out. The old fade has to be completed, with its stop, before the
  // music starts again; in the other order that stop would silence the new music.
  sounds.PlayCurrentMusic();
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_EQ(Music().volume(), 0.0f) << "the cut-short fade out stopped the source first";
  engine.Step(1.25);
  EXPECT_TRUE(Music().isPlaying()) << "the old fade's completion must not stop the new music";
  EXPECT_FLOAT_EQ(Music().volume(), 0.1f);
}

TEST_F(SoundMasterTest, NewMusicReplacesThePlayingClipAndAnEmptyOneChangesNothing) {
  Begin();
  engine.Step(1.5);
  const AudioClipPtr other = Clip("other", 3.0);
  sounds.SetMusicAndPlay(other);
  EXPECT_EQ(Music().clip, other);
  EXPECT_TRUE(Music().isPlaying());
  // A null clip is ignored, so the music chosen before stays current.
  sounds.SetMusicAndPlay(nullptr);
  EXPECT_EQ(sounds.currentMusic, other);
}

TEST_F(SoundMasterTest, StopAllClipStopsTheClipsAndTheMusicOnlyWhenAsked) {
  Begin();
  engine.Step(1.5);
  int done = 0;
  sounds.PlayClip(0.0f, ding, [&done] { ++done; });
  engine.Frame();
  sounds.StopAllClip(false);
  // The stopped source is still there to look at, because its routine removes it and reports only
  // in a later frame.
  EXPECT_FALSE(OneShots(object)[0]->isPlaying());
  EXPECT_FLOAT_EQ(Music().volume(), 0.1f);
  engine.Frame();
  EXPECT_EQ(done, 1) << "a stopped clip ends its routine";
  sounds.StopAllClip(true);
  // Unlike the clips, the music is not cut off but fades out, so it needs more than a second to
  // stop.
  engine.Step(1.25);
  EXPECT_FALSE(Music().isPlaying());
}

TEST_F(SoundMasterTest, ASecondSoundMasterRemovesItselfAndTheFirstStays) {
  Begin();
  GameObject& second = GameObject::Create("Sounds2");
  second.AddComponent<SoundMaster>();
  engine.Frame();
  EXPECT_EQ(SoundMaster::Instance(), &sounds);
  EXPECT_EQ(engine.Find("Sounds2"), nullptr);
}

TEST_F(SoundMasterTest, ValidationClampsTheMusicMultiplier) {
  // No Begin() is needed: the clamp to 0..1 works on the field alone.
  sounds.musicVolumeMult = 3.0f;
  sounds.OnValidate();
  EXPECT_EQ(sounds.musicVolumeMult, 1.0f);
  sounds.musicVolumeMult = -1.0f;
  sounds.OnValidate();
  EXPECT_EQ(sounds.musicVolumeMult, 0.0f);
}

TEST_F(SoundMasterTest, DisablingTheServiceTakesItsClipSourcesAlong) {
  Begin();
  sounds.PlayClip(0.0f, ding);
  sounds.SetEnabled(false);
  engine.Frame();
  EXPECT_TRUE(OneShots(object).empty());
  sounds.SetEnabled(true);
  // Fills all five places. If the clip cut off by the disabling were still on the list, only four
  // of these would play.
  for (int i = 0; i < 5; ++i) sounds.PlayClip(0.0f, ding);
  EXPECT_EQ(OneShots(object).size(), 5u) << "no stale entries take up room";
}

}  // namespace
