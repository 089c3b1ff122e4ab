/*
 * Runs the ambient routines of Skull and GameCharacter through simulated time and checks when they
 * sound and which clips they choose. Engine.Frame moves the clock one frame at a time, and
 * SoundLog.Watch, called straight after it, turns the source's playing state into a list of start
 * times. The random generator is seeded where a test depends on drawn values, so a run can be
 * repeated. The empty-list cases check that a routine with nothing to play goes on waiting instead
 * of ending.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "shell/stage/AmbientWait.h"
#include "shell/stage/ClipPlayer.h"
#include "shell/stage/GameCharacter.h"
#include "shell/stage/Skull.h"

namespace {

constexpr double kAmbientFrame = 1.0 / 60.0;

// Far shorter than the shortest wait of 5 s, so one sound has ended before the next starts and
// SoundLog sees silence between them.
AudioClipPtr ShortClip(const std::string& name) {
  return AudioClip::Create(name, std::vector<float>(100, 0.0f), 1, 1000);  // 0.1 s
}

// The moments a source started sounding, and what, found frame by frame.
struct SoundLog {
  std::vector<double> times;
  std::vector<std::string> clips;
  bool wasPlaying = false;

  // Records only the change from silent to playing, so it has to run after every frame: a sound
  // that began and ended between two calls would be missed.
  void Watch(const AudioSource& source) {
    if (source.isPlaying() && !wasPlaying) {
      times.push_back(Time::timeAsDouble());
      clips.push_back(source.clip->name());
    }
    wasPlaying = source.isPlaying();
  }
};

TEST(AmbientWait, WholeSecondsFrom5To29EachOfThemAndNever30) {
  Engine engine;
  Random::InitState(3);
  std::set<int> seen;
  // With 25 possible values, 5000 draws make it practically impossible for one to be missing, so
  // the sets can be compared exactly.
  for (int i = 0; i < 5000; ++i) seen.insert(DrawAmbientWait());
  std::set<int> expected;
  for (int s = 5; s <= 29; ++s) expected.insert(s);
  EXPECT_EQ(seen, expected);
}

TEST(AmbientSkull, SoundsAndTurnsAtRandomWholeSecondsForAsLongAsItLives) {
  Audio::SetMixer(nullptr);
  Engine engine;
  Random::InitState(5);
  GameObject& object = GameObject::Create("Skull");
  auto& skull = object.AddComponent<Skull>();
  auto& player = object.AddComponent<ClipPlayer>();
  std::vector<double> turns;
  std::multiset<std::string> names;
  for (const std::string& clip : skull.m_AniList) {
    player.clips[clip] = [&turns, &names, clip](GameObject&) {
      turns.push_back(Time::timeAsDouble());
      names.insert(clip);
    };
  }
  skull.m_Animation = player;
  skull.m_AudioSource = object.AddComponent<AudioSource>();
  // The second clip is there to show that the skull sounds only the first of its list.
  skull.m_AudioClips = {ShortClip("laugh"), ShortClip("never")};
  SoundLog sounds;
  while (Time::timeAsDouble() < 3000.0) {
    engine.Frame();
    sounds.Watch(*skull.m_AudioSource);
  }
  // Even if every gap were the longest, 58 s, 3000 s would hold 51 of them.
  ASSERT_GT(turns.size(), 50u);
  // Exact equality of doubles works here because the turn and the sound are noted in the same
  // frame and read the same clock value.
  EXPECT_EQ(sounds.times, turns);
  EXPECT_EQ(std::set<std::string>(sounds.clips.begin(), sounds.clips.end()), std::set<std::string>{"laugh"});
  for (const std::string& clip : skull.m_AniList) EXPECT_GT(names.count(clip), 0u) << clip;
  // Before the first turn one wait, between two turns two; each whole seconds, 5 to 29.
  EXPECT_GE(turns[0], 5.0);
  EXPECT_LE(turns[0], 29.0 + kAmbientFrame);
  for (std::size_t i = 1; i < turns.size(); ++i) {
    const double gap = turns[i] - turns[i - 1];
    // Two waits of 5 s give 10 and two of 29 s give 58; the frame allowances are there because a
    // wait can only end on a frame.
    EXPECT_GE(gap, 10.0 - kAmbientFrame);
    EXPECT_LE(gap, 58.0 + 2 * kAmbientFrame);
    EXPECT_NEAR(gap, std::round(gap), 2 * kAmbientFrame);
  }
}

TEST(AmbientCharacter, SoundsARandomClipOfItsListAndNothingWithAnEmptyList) {
  Audio::SetMixer(nullptr);
  for (const bool withClips : {true, false}) {
    SCOPED_TRACE(withClips);
    Engine engine;
    Random::InitState(9);
    GameObject& object = GameObject::Create("Character");
    auto& character = object.AddComponent<GameCharacter>();
    character.m_AudioSource = object.AddComponent<AudioSource>();
    if (withClips) character.m_AudioClips = {ShortClip("a"), ShortClip("b"), ShortClip("c")};
    SoundLog sounds;
    while (Time::timeAsDouble() < 3000.0) {
      engine.Frame();
      sounds.Watch(*character.m_AudioSource);
    }
    if (!withClips) {
      EXPECT_TRUE(sounds.times.empty());
      // Still waiting, not ended.
      EXPECT_GT(engine.routines().runningCount(), 0);
      continue;
    }
    ASSERT_GT(sounds.times.size(), 50u);
    EXPECT_EQ(std::set<std::string>(sounds.clips.begin(), sounds.clips.end()), (std::set<std::string>{"a", "b", "c"}));
    EXPECT_GE(sounds.times[0], 5.0);
    EXPECT_LE(sounds.times[0], 29.0 + kAmbientFrame);
  }
}

TEST(AmbientSkull, WithEmptyListsPlaysNothingAndKeepsWaiting) {
  Engine engine;
  GameObject& object = GameObject::Create("Skull");
  auto& skull = object.AddComponent<Skull>();
  auto& player = object.AddComponent<ClipPlayer>();
  skull.m_Animation = player;
  skull.m_AniList.clear();
  engine.Step(600.0);
  EXPECT_TRUE(player.lastPlayed().empty());
  EXPECT_GT(engine.routines().runningCount(), 0);
}

}  // namespace
