// Draws a scene of 2,000 sprites and 100 UI texts into the 1280x720 off-screen surface with the
// software renderer, frame after frame; the frames-per-second counter is the figure to report
// (run with --benchmark_repetitions=N and read the median).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlPresenter.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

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

void BM_DrawSpritesAndTexts(benchmark::State& state) {
  Engine engine;
  auto presenter = SdlPresenter::CreateHeadless(1280, 720);
  if (!presenter) {
    state.SkipWithError("no software renderer");
    return;
  }
  engine.SetPresenter(presenter.get());
  BuildScene();
  engine.Frame();  // uploads textures and renders the texts once
  for (auto _ : state) {
    engine.Frame();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["text_renders"] = presenter->texts().renderCount();
  engine.SetPresenter(nullptr);
}
BENCHMARK(BM_DrawSpritesAndTexts)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
