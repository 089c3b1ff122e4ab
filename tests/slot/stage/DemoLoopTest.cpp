#include <gtest/gtest.h>

#include "platform/core/Templates.h"
#include "platform/render/ParticleBurst.h"
#include "shell/stage/JackpotCoin.h"
#include "slot/spin/SpinRig.h"
#include "slot/stage/Test.h"

namespace Zelto::SpinTest {
namespace {

// The demonstration loop on a machine and a celebration: spin at 2 s, celebration at 9 s, and
// round again every 34 s; the celebration is the demo's own, so it ends with it.
TEST(DemoLoop, SpinsThenCelebratesAndGoesRoundAgain) {
  SpinRig rig({});
  std::vector<double> coinTimes;
  Templates::Register("Tests/DemoCoin", [&coinTimes](Scene&) -> GameObject& {
    coinTimes.push_back(Time::timeAsDouble());
    return GameObject::Create("DemoCoin");
  });
  auto& emitter = GameObject::Create("DemoEmitter").AddComponent<ParticleBurst>();
  auto& coins = GameObject::Create("JackpotCoin").AddComponent<JackpotCoin>();
  coins.Models = "Tests/DemoCoin";
  coins.Animations = emitter;
  coins._duration = 0.1f;
  const double start = Time::timeAsDouble();
  auto& demo = GameObject::Create("Demo").AddComponent<::Test>();
  rig.engine.Step(71.0);

  std::vector<double> spins;
  for (std::size_t i = 0; i < rig.journal->calls.size(); ++i) {
    if (rig.journal->calls[i] == "clip=GameCanvasAnimation1") spins.push_back(rig.journal->times[i] - start);
  }
  ASSERT_EQ(spins.size(), 3u);  // at 2, 36 and 70 s
  for (std::size_t i = 0; i < spins.size(); ++i) EXPECT_NEAR(spins[i], 2.0 + 34.0 * static_cast<double>(i), 0.1);
  ASSERT_EQ(coinTimes.size(), 2u * 20u * 220u);
  EXPECT_NEAR(coinTimes.front() - start, 9.0 + 1.5, 0.1);
  EXPECT_NEAR(coinTimes[20u * 220u] - start, 43.0 + 1.5, 0.1);

  // The loop's celebration stops with it.
  rig.engine.Step(9.0);
  DestroyImmediate(demo.gameObject());
  const std::size_t made = coinTimes.size();
  rig.engine.Step(30.0);
  EXPECT_EQ(coinTimes.size(), made);
  EXPECT_GT(made, 2u * 20u * 220u);
}

}  // namespace
}  // namespace Zelto::SpinTest
