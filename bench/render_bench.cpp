// Draws frames into the 1280x720 off-screen surface with the software renderer, as a window
// without a GPU does: a scene of 2,000 turned and tipped sprites and 100 UI texts, and the
// Slot_3X5 machine screen at rest. The frames-per-second counter is the figure to report (run
// with --benchmark_repetitions=N and read the median). The jackpot machine is drawn at rest and
// in the middle of a full coin shower (220 new coins a second, some 750 in flight), so the two
// medians give the shower's cost on the software renderer. `vs_memset` sets each frame against
// plain memory bandwidth: the frame's time over the time a memset takes to write as many bytes
// (every target pixel the frame wrote, overdraw included) into a buffer of the frame's size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/art/GameArt.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/sdl/ArtRasterizer.h"
#include "platform/sdl/SdlPresenter.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/stage/JackpotCoin.h"

namespace {
Pixels Disc(int size, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Pixels p{size, size, std::vector<std::uint8_t>(static_cast<size_t>(size * size * 4), 0)};
  const float c = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
      const size_t i = static_cast<size_t>((y * size + x) * 4);
      p.rgba[i] = r;
      p.rgba[i + 1] = g;
      p.rgba[i + 2] = b;
      p.rgba[i + 3] = dx * dx + dy * dy <= c * c ? 255 : 0;
    }
  }
  return p;
}

void BuildScene() {
  Random::InitState(7);
  GameObject& cam = GameObject::Create("Camera");
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>();
  const Sprite sprites[] = {Sprite::Create(Disc(64, 230, 60, 60)), Sprite::Create(Disc(64, 250, 200, 40)),
                            Sprite::Create(Disc(64, 60, 160, 240))};
  for (int i = 0; i < 2000; ++i) {
    GameObject& o = GameObject::Create("Sprite");
    o.transform().SetPosition({Random::Range(-8.5f, 8.5f), Random::Range(-4.8f, 4.8f), Random::Range(0.0f, 5.0f)});
    o.transform().SetLocalEulerAngles({Random::Range(-50.0f, 50.0f), 0, Random::Range(0.0f, 360.0f)});
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = sprites[i % 3];
    r.sortingOrder = i % 7;
  }
  GameObject& root = GameObject::Create("Canvas");
  root.AddComponent<Canvas>();
  for (int i = 0; i < 100; ++i) {
    GameObject& o = GameObject::Create("Label");
    o.transform().SetParent(&root.transform(), false);
    auto& text = o.AddComponent<Text>();
    text.rectTransform().SetAnchoredRect(
        {0, 0}, {100.0f + static_cast<float>(i % 10) * 180.0f, 60.0f + static_cast<float>(i / 10) * 100.0f}, {170, 40});
    text.text = "Credits " + std::to_string(1000 * i);
    text.fontSize = 24;
    text.alignment = TextAnchor::MiddleCenter;
  }
}

using Clock = std::chrono::steady_clock;

// Seconds a memset takes to write `bytes` into a buffer of `frameBytes`, wrapping round it as
// overdraw wraps round the frame; the median of a few runs.
double MemsetSeconds(std::size_t bytes, std::size_t frameBytes) {
  std::vector<unsigned char> buffer(frameBytes, 0);
  std::vector<double> runs;
  for (int run = 0; run < 15; ++run) {
    const auto start = Clock::now();
    for (std::size_t left = bytes; left > 0;) {
      const std::size_t chunk = std::min(left, frameBytes);
      std::memset(buffer.data(), run + 1, chunk);
      left -= chunk;
    }
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
    runs.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::nth_element(runs.begin(), runs.begin() + 7, runs.end());
  return runs[7];
}

// Draws a frame each iteration and reports the rate and the bandwidth ratio.
void DrawFrames(benchmark::State& state, Engine& engine, SdlPresenter& presenter) {
  engine.Frame();  // uploads textures and renders the texts once
  const auto start = Clock::now();
  for (auto _ : state) engine.Frame();
  const double frameSeconds =
      std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  const auto frameBytes =
      static_cast<std::size_t>(presenter.width()) * static_cast<std::size_t>(presenter.height()) * 4;
  const std::size_t written = presenter.pixelsWritten() * 4;
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["MB_written"] = static_cast<double>(written) / 1e6;
  state.counters["vs_memset"] = frameSeconds / MemsetSeconds(written, frameBytes);
}

void BM_DrawSpritesAndTexts(benchmark::State& state) {
  Engine engine;
  auto presenter = SdlPresenter::CreateHeadless(1280, 720);
  if (!presenter) {
    state.SkipWithError("no software renderer");
    return;
  }
  engine.SetPresenter(presenter.get());
  BuildScene();
  DrawFrames(state, engine, *presenter);
  state.counters["text_renders"] = presenter->texts().renderCount();
  engine.SetPresenter(nullptr);
}
BENCHMARK(BM_DrawSpritesAndTexts)->Unit(benchmark::kMillisecond)->UseRealTime();

// A game scene of the installed content after its opening frames, drawn on the headless
// software renderer when `drawn`. `ready` is false, and the benchmark skipped with the reason,
// when the scene cannot run.
struct GameScene {
  ArtRasterizer art;
  ScopedArtSource installedArt{art};
  Engine engine;
  std::unique_ptr<SdlPresenter> presenter;
  bool ready = false;

  GameScene(benchmark::State& state, const std::string& name, bool drawn, int openingFrames) {
    if (drawn) {
      presenter = SdlPresenter::CreateHeadless(1280, 720);
      if (!presenter) {
        state.SkipWithError("no software renderer");
        return;
      }
      engine.SetPresenter(presenter.get());
    }
    Resources::SetRoots({SLOTS_ASSETS_DIR, SLOTS_BUILT_ASSETS_DIR});
    RegisterGameContent();
    if (!SceneManager::LoadScene(name)) {
      state.SkipWithError((name + " did not load").c_str());
      return;
    }
    engine.RunFrames(openingFrames);
    ready = true;
  }
  ~GameScene() { engine.SetPresenter(nullptr); }
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;
};

// The celebration of the jackpot machine's scene, or null with the benchmark skipped.
JackpotCoin* CelebrationOf(benchmark::State& state) {
  JackpotCoin* coins = JackpotCoin::Get();
  if (coins == nullptr || !coins->Animations) {
    state.SkipWithError("no jackpot celebration in the scene");
    return nullptr;
  }
  return coins;
}

void BM_DrawSlotScene(benchmark::State& state) {
  GameScene scene(state, "Slot_3X5", true, 30);  // past the scene's opening
  if (scene.ready) DrawFrames(state, scene.engine, *scene.presenter);
}
BENCHMARK(BM_DrawSlotScene)->Unit(benchmark::kMillisecond)->UseRealTime();

// Slot_3X5Jackpot at rest (0) and 8 s into a jackpot celebration (1), when the shower is full:
// the bursts come on the second, and each coin lives longer than three of them.
void BM_DrawJackpotShower(benchmark::State& state) {
  GameScene scene(state, "Slot_3X5Jackpot", true, 30);
  JackpotCoin* coins = scene.ready ? CelebrationOf(state) : nullptr;
  if (coins == nullptr) return;
  if (state.range(0) == 1) {
    coins->ButtonJackpot();
    scene.engine.Step(8.0);
  }
  DrawFrames(state, scene.engine, *scene.presenter);
  state.counters["coins_in_flight"] = coins->Animations->pieceCount();
}
BENCHMARK(BM_DrawJackpotShower)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame of a burst beyond the frames around it: 220 coin copies made from their template,
// without drawing. Each iteration clears the copies of the one before outside the timing.
void BM_LaunchCoinBurst(benchmark::State& state) {
  GameScene scene(state, "Slot_3X5Jackpot", false, 3);
  JackpotCoin* coins = scene.ready ? CelebrationOf(state) : nullptr;
  if (coins == nullptr) return;
  int copies = 0;
  for (auto _ : state) {
    coins->Launch();
    state.PauseTiming();
    copies = coins->Animations->pieceCount();
    coins->Animations->Stop();
    scene.engine.Frame();  // the copies are destroyed at the end of the frame
    state.ResumeTiming();
  }
  state.counters["copies"] = copies;
}
BENCHMARK(BM_LaunchCoinBurst)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
