/*
 * Plays whole jackpot celebrations in simulated time and checks the coins, clips and sound they
 * produce. CelebrationStage builds the scene; its coin template notes the time and the emitter's
 * acceleration for each copy made, and the tests read that list after stepping the engine. The
 * schedule they rely on is 20 bursts of 220 coins, the first 1.5 s after the start and then one a
 * second, so the last comes at 20.5 s. The step lengths are chosen to stop just before or just
 * after a burst, so a change to the schedule means changing them too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/ParticleBurst.h"
#include "platform/time/Time.h"
#include "shell/stage/ClipPlayer.h"
#include "shell/stage/JackpotCoin.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One coin copy as the emitter made it: when, and under which acceleration of the emitter.
struct CoinMade {
  float time;
  float fall;
};

// A celebration's scene: the coin template counts its copies; the three clip players note what
// they played.
struct CelebrationStage {
  Engine engine;
  std::vector<CoinMade> coins;
  std::vector<std::string> played;
  ParticleBurst* emitter = nullptr;
  JackpotCoin* celebration = nullptr;

  // The emitter is made before the coin template is registered because the template reads it for
  // each copy. The template and the clip players capture this, so a stage must stay where it was
  // built and not be copied or moved.
  CelebrationStage() {
    GameObject& emitterObject = GameObject::Create("Emitter");
    emitter = &emitterObject.AddComponent<ParticleBurst>();
    Templates::Register("Tests/Coin", [this](Scene&) -> GameObject& {
      coins.push_back({Time::time(), emitter->acceleration.y});
      return GameObject::Create("CoinCopy");
    });
    GameObject& object = GameObject::Create("JackpotCoin");
    celebration = &object.AddComponent<JackpotCoin>();
    celebration->Models = "Tests/Coin";
    celebration->Animations = *emitter;
    celebration->_speed = 4.0f;
    celebration->_duration = 0.5f;
    celebration->m_GameCanvas = Player("GameCanvas", "GameCanvasAnimation");
    celebration->m_Jackpot = Player("JackpotLogo", "JackpotLogoAnimation");
    celebration->m_StereoCamera = Player("StereoCamera", "JackpotAnimation");
    // One frame passes here, so a celebration starts in a scene that is already running; tests
    // therefore measure from Time::time() and not from zero.
    engine.Frame();
  }

  // Makes an object holding one clip and logs each play as object name, colon, clip, for instance
  // "GameCanvas:GameCanvasAnimation". The log thus shows which object played as well as the order.
  ClipPlayer& Player(const std::string& name, const std::string& clip) {
    auto& player = GameObject::Create(name).AddComponent<ClipPlayer>();
    player.clips[clip] = [this, clip](GameObject& target) { played.push_back(target.name() + ":" + clip); };
    return player;
  }
  // The coins made at times within one frame of `time`.
  int CoinsAt(float time) const {
    int n = 0;
    // One and a half frames allow for a burst landing on the next frame plus float rounding, yet
    // stay far below the 1 s between bursts, so a neighbouring burst is not counted.
    for (const CoinMade& coin : coins) n += std::abs(coin.time - time) <= kFrame * 1.5f ? 1 : 0;
    return n;
  }
};

TEST(JackpotCelebration, TwentyBurstsOf220CoinsOneASecondFallingHarderFrom13Seconds) {
  CelebrationStage stage;
  const float start = Time::time();
  // The three clips must have been played by the time this call returns, as no frame runs before
  // the check.
  stage.celebration->ButtonJackpot();
  EXPECT_EQ(stage.played,
            (std::vector<std::string>{"GameCanvas:GameCanvasAnimation", "JackpotLogo:JackpotLogoAnimation",
                                      "StereoCamera:JackpotAnimation"}));
  stage.engine.Step(30.0);

  // 20 bursts of 220 coins; the 30 s step leaves more than 9 s after the last burst.
  ASSERT_EQ(stage.coins.size(), 4400u);
  for (int burst = 0; burst < JackpotCoin::kBursts; ++burst) {
    SCOPED_TRACE(burst);
    // Coins are appended in the order they are made, so burst 12 begins at index 12 * 220 = 2640.
    const CoinMade& first = stage.coins[static_cast<std::size_t>(burst * JackpotCoin::kCoinsPerBurst)];
    EXPECT_NEAR(first.time - start, 1.5f + static_cast<float>(burst), kFrame * 1.5f);
    EXPECT_EQ(stage.CoinsAt(first.time), JackpotCoin::kCoinsPerBurst);
    // Burst 11 comes at 12.5 s and burst 12 at 13.5 s, so the change of acceleration at 13 s falls
    // between them.
    EXPECT_EQ(first.fall, burst < 12 ? -30.0f : -75.0f);
  }
  // Each copy lives _duration: none is left once the shower is over.
  EXPECT_EQ(stage.engine.Find("Emitter/CoinCopy"), nullptr);
  EXPECT_FALSE(stage.emitter->isPlaying());
}

TEST(JackpotCelebration, EachBurstReadsTheEmittersValuesBack) {
  CelebrationStage stage;
  // A value the first burst must overwrite: the step of 1.6 s ends just after that burst at 1.5 s,
  // and the count then reads 220.
  stage.celebration->_objectsCount = 3;
  stage.celebration->ButtonJackpot();
  stage.engine.Step(1.6);
  EXPECT_EQ(stage.celebration->_objectsCount, JackpotCoin::kCoinsPerBurst);
  EXPECT_EQ(stage.celebration->_speed, 4.0f);
  EXPECT_EQ(stage.celebration->_duration, 0.5f);
  EXPECT_EQ(stage.emitter->startSpeed, 4.0f);
  // The scene's emitter changed between bursts is set again from the celebration's values.
  stage.emitter->startSpeed = 9.0f;
  stage.emitter->duration = 2.0f;
  // Moves from 1.6 s to 2.6 s, across the second burst at 2.5 s, which is the one that puts the
  // emitter's values back.
  stage.engine.Step(1.0);
  EXPECT_EQ(stage.celebration->_speed, 4.0f);
  EXPECT_EQ(stage.celebration->_duration, 0.5f);
  EXPECT_EQ(stage.emitter->duration, 0.5f);
}

TEST(JackpotCelebration, SoundsItsFirstClipWithTheFirstBurstAndRunsWithoutOne) {
  Audio::SetMixer(nullptr);
  for (const bool withSound : {true, false}) {
    SCOPED_TRACE(withSound);
    CelebrationStage stage;
    auto& source = stage.celebration->gameObject().AddComponent<AudioSource>();
    stage.celebration->m_AudioSource = source;
    if (withSound) {
      // 4000 samples at 1000 per second last 4 s, so the fanfare is still sounding when it is
      // checked at 1.6 s. The second clip shows that only the first is used.
      stage.celebration->m_AudioClip = {AudioClip::Create("fanfare", std::vector<float>(4000, 0.0f), 1, 1000),
                                        AudioClip::Create("other", std::vector<float>(4000, 0.0f), 1, 1000)};
    }
    stage.celebration->ButtonJackpot();
    // Stops 0.1 s before the first burst; the next step of 0.2 s ends 0.1 s after it.
    stage.engine.Step(1.4);
    EXPECT_FALSE(source.isPlaying());
    stage.engine.Step(0.2);
    EXPECT_EQ(source.isPlaying(), withSound);
    if (withSound) {
      EXPECT_EQ(source.clip->name(), "fanfare");
    }
    // Reaches 26.6 s, past the last burst, to show that the coins come in full with or without a
    // clip.
    stage.engine.Step(25.0);
    EXPECT_EQ(stage.coins.size(), 4400u);
  }
}

TEST(JackpotCelebration, ASecondStartIsACelebrationOfItsOwn) {
  CelebrationStage stage;
  stage.celebration->ButtonJackpot();
  stage.engine.Step(5.0);
  // The first celebration is between its bursts at 4.5 s and 5.5 s here. It must go on beside the
  // second, whose last burst comes at 25.5 s, so the total is 2 * 4400 = 8800.
  stage.celebration->ButtonJackpot();
  stage.engine.Step(30.0);
  EXPECT_EQ(stage.coins.size(), 8800u);
}

// Who owns the routine and what is destroyed 5 s in (after the bursts at 1.5, 2.5, 3.5 and 4.5 s).
struct EndCase {
  const char* name;
  bool ownedByMachine;  // run by another component, as the spin cycle does
  bool destroyCelebration;
  float fallAfter;  // the emitter's acceleration at the end: the change at 13 s is the celebration's
};

TEST(JackpotCelebration, StopsWithItsOwnerAndWithTheCelebrationComponent) {
  const EndCase cases[] = {
      {"own routine, component destroyed", false, true, -30.0f},
      {"machine's routine, component destroyed", true, true, -30.0f},
      {"machine's routine, machine destroyed", true, false, -75.0f},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    CelebrationStage stage;
    // ClipPlayer serves here just as a component that can own a routine. In the first case the
    // machine stands idle.
    auto& machine = GameObject::Create("Machine").AddComponent<ClipPlayer>();
    if (c.ownedByMachine) {
      machine.StartRoutine(stage.celebration->StartStartupRunning());
    } else {
      stage.celebration->ButtonJackpot();
    }
    stage.engine.Step(5.0);
    // Makes sure that the celebration really was under way, with 4 * 220 = 880 coins, before
    // anything is destroyed.
    ASSERT_EQ(stage.coins.size(), 4u * JackpotCoin::kCoinsPerBurst);
    if (c.destroyCelebration) {
      // The celebration pointer must not be used after this. The emitter sits on an object of its
      // own and can still be read below.
      DestroyImmediate(stage.celebration->gameObject());
    } else {
      DestroyImmediate(machine.gameObject());
    }
    stage.engine.Step(25.0);
    EXPECT_EQ(stage.coins.size(), 4u * JackpotCoin::kCoinsPerBurst);
    // With the celebration gone before 13 s the emitter keeps -30. With only the machine gone the
    // coins stop, but the celebration still makes its change and the value becomes -75.
    EXPECT_EQ(stage.emitter->acceleration.y, c.fallAfter);
  }
}

}  // namespace
