#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PresentationRig.h"

namespace Zelto {
namespace {

std::vector<SlotSymbol*> AllTiles(const PresentationRig& rig) {
  std::vector<SlotSymbol*> tiles;
  for (const auto& reel : rig.window.tiles) tiles.insert(tiles.end(), reel.begin(), reel.end());
  return tiles;
}

float LargestScale(const PresentationRig& rig) {
  float largest = 0.0f;
  for (SlotSymbol* tile : AllTiles(rig)) largest = std::max(largest, tile->transform().localScale().x);
  return largest;
}

bool AllAtUnitScale(const PresentationRig& rig) {
  const std::vector<SlotSymbol*> tiles = AllTiles(rig);
  return std::all_of(tiles.begin(), tiles.end(),
                     [](SlotSymbol* tile) { return tile->transform().localScale() == Vector3(1.0f); });
}

// Only line 1 wins: row 1 loses and the scatters are off.
void OneWinningLine(PresentationRig& rig) {
  rig.window.Show(0, 1, X);
  rig.window.machine.useScatter = false;
  rig.Wins().useScatter = false;
  rig.Evaluate();
}

// One winning line zooms for 1.5 s, completes, then zooms again every 10 s; a spin stops the
// pulses at once and leaves every symbol at scale (1, 1, 1).
TEST(WinZoomShow, RepeatsEveryTenSecondsUntilTheNextSpin) {
  PresentationRig rig;
  OneWinningLine(rig);
  int completions = 0;
  rig.MarkShowStart();
  rig.presentation->WinSymbolShow(WinShowType::Zoom, true, {}, {}, {}, [&] { ++completions; });
  rig.RunTo(0.1);
  EXPECT_GT(LargestScale(rig), 1.0f);
  EXPECT_LE(LargestScale(rig), 1.1f + 1e-5f);
  EXPECT_EQ(rig.window.Tile(0, 0)->transform().localScale().z, 1.0f);
  rig.RunTo(1.45);
  EXPECT_EQ(completions, 0);
  rig.RunTo(1.55);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(AllAtUnitScale(rig));
  EXPECT_FALSE(rig.display->Of(rig.Line(0)).visible);

  rig.RunTo(11.4);
  EXPECT_TRUE(AllAtUnitScale(rig));
  rig.RunTo(11.62);
  EXPECT_GT(LargestScale(rig), 1.0f);  // the second pass, lit line by line again
  EXPECT_TRUE(rig.display->Lit(rig.Line(0)));
  rig.RunTo(21.62);
  EXPECT_GT(LargestScale(rig), 1.0f);  // and the third
  EXPECT_EQ(completions, 1);

  rig.NextSpinStarts();
  EXPECT_TRUE(AllAtUnitScale(rig));
  rig.RunTo(45.0);
  EXPECT_TRUE(AllAtUnitScale(rig));
  EXPECT_EQ(completions, 1);
}

// Cancelled while the scatters pulse, and after the repetition has begun: nothing moves again.
TEST(WinZoomShow, SpinDuringTheScatterPulsesStopsThemToo) {
  PresentationRig rig;
  rig.Evaluate();
  rig.MarkShowStart();
  rig.presentation->WinSymbolShow(WinShowType::Zoom, true, {}, {}, {}, {});
  rig.RunTo(3.1);  // two lines done; the scatters pulse
  EXPECT_GT(rig.window.Tile(0, 2)->transform().localScale().x, 1.0f);
  rig.NextSpinStarts();
  EXPECT_TRUE(AllAtUnitScale(rig));
  rig.RunTo(30.0);
  EXPECT_TRUE(AllAtUnitScale(rig));
}

// The light overlay of every win symbol draws one above it with the symbol's light picture,
// fades out and in five times in 2.5 s, and is gone after the pass or at once on a cancel.
TEST(WinLightShow, OverlaysFlashThenGo) {
  PresentationRig rig;
  OneWinningLine(rig);
  Sprite light;
  light.pixelsPerUnit = 17.0f;
  rig.window.Tile(0, 0)->winLightSprite = light;
  int completions = 0;
  rig.MarkShowStart();
  rig.presentation->WinSymbolShow(WinShowType::LightFlashing, false, {}, {}, {}, [&] { ++completions; });
  rig.RunTo(0.1);
  const auto overlays = rig.ObjectsNamed("(light)");
  ASSERT_EQ(overlays.size(), 5u);
  for (GameObject* overlay : overlays) {
    const SpriteRenderer* renderer = overlay->GetComponent<SpriteRenderer>();
    EXPECT_EQ(renderer->sortingOrder, kTileOrder + 1);
    EXPECT_LT(renderer->color.a, 1.0f);
  }
  const SymbolWinEffects& first = SymbolWinEffects::Of(*rig.window.Tile(0, 0));
  ASSERT_TRUE(first.winLightGO);
  EXPECT_EQ(first.winLightGO->GetComponent<SpriteRenderer>()->sprite.pixelsPerUnit, 17.0f);
  rig.RunTo(2.45);
  EXPECT_EQ(completions, 0);
  rig.RunTo(2.55);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(rig.ObjectsNamed("(light)").empty());

  rig.RunTo(12.6);  // the repeat pass
  EXPECT_EQ(rig.ObjectsNamed("(light)").size(), 5u);
  rig.NextSpinStarts();
  rig.window.engine.Frame();
  EXPECT_TRUE(rig.ObjectsNamed("(light)").empty());
  rig.RunTo(25.0);
  EXPECT_TRUE(rig.ObjectsNamed("(light)").empty());
}

// A second show started over a repeating one replaces it, so one cancel still stops all.
TEST(WinZoomShow, RestartedShowStaysCancellable) {
  PresentationRig rig;
  OneWinningLine(rig);
  rig.MarkShowStart();
  rig.presentation->WinSymbolShow(WinShowType::Zoom, true, {}, {}, {}, {});
  rig.RunTo(2.0);
  rig.presentation->WinSymbolShow(WinShowType::Zoom, true, {}, {}, {}, {});
  rig.RunTo(4.0);
  rig.NextSpinStarts();
  rig.RunTo(40.0);
  EXPECT_TRUE(AllAtUnitScale(rig));
}

// A symbol that is disabled mid-animation drops it: scale back to 1, copy and overlay gone.
TEST(SymbolWinEffectsLifetime, DisablingTheTileCancelsItsAnimations) {
  PresentationRig rig;
  OneWinningLine(rig);
  SymbolWinEffects& effects = SymbolWinEffects::Of(*rig.window.Tile(0, 0));
  bool reported = false;
  effects.WinZoom([&] { reported = true; }, 0.0f, 5);
  rig.MarkShowStart();
  rig.RunTo(0.1);
  rig.window.Tile(0, 0)->gameObject().SetActive(false);
  EXPECT_EQ(rig.window.Tile(0, 0)->transform().localScale(), Vector3(1.0f));
  rig.RunTo(3.0);
  EXPECT_FALSE(reported);
}

// Particles: one effect per winning symbol (scatters included), never doubled, all removed
// before the next spin; without templates there are none.
TEST(WinParticles, OnEveryWinningSymbolUntilTheNextSpin) {
  PresentationRig rig;
  rig.Evaluate();
  rig.presentation->WinEffectsShow(false, true);
  rig.presentation->WinEffectsShow(false, true);
  rig.window.engine.Frame();
  const auto sparkles = rig.window.engine.activeScene().FindObjectsOfType<ParticleSystem>();
  EXPECT_EQ(sparkles.size(), 13u);  // 5 + 5 line symbols, 3 scatters
  EXPECT_TRUE(SymbolWinEffects::Of(*rig.window.Tile(2, 2)).particles);
  EXPECT_FALSE(SymbolWinEffects::Of(*rig.window.Tile(1, 2)).particles);
  rig.NextSpinStarts();
  rig.window.engine.Frame();
  EXPECT_TRUE(rig.window.engine.activeScene().FindObjectsOfType<ParticleSystem>().empty());

  FXManager::Get()->m_Particles.clear();
  rig.Evaluate();
  rig.presentation->WinEffectsShow(false, true);
  rig.window.engine.Frame();
  EXPECT_TRUE(rig.window.engine.activeScene().FindObjectsOfType<ParticleSystem>().empty());
}

}  // namespace
}  // namespace Zelto
