// Cost of the stored settings with many keys: reading a settings file's text, opening a store on
// a file (stale-temporary sweep, size check, read, decode), and a burst of changes within one
// frame, which the engine writes once at the frame's end. All grow linearly with the keys.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchFolder.h"
#include "platform/core/Engine.h"
#include "platform/fs/AtomicFile.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsFile.h"
#include "platform/settings/SettingsStore.h"

namespace {

std::string Key(int i) { return "zt_key_" + std::to_string(i); }

SettingValues ManyValues(int count) {
  SettingValues values;
  for (int i = 0; i < count; ++i) {
    if (i % 2 == 0) {
      values.emplace(Key(i), i);
    } else {
      values.emplace(Key(i), static_cast<float>(i) * 0.25f);
    }
  }
  return values;
}

void DecodeManyKeys(benchmark::State& state) {
  const std::string text = EncodeSettings(ManyValues(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    auto decoded = DecodeSettings(text);
    benchmark::DoNotOptimize(decoded);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void OpenManyKeys(benchmark::State& state) {
  BenchFolder folder("settings_bench");
  const auto file = folder / "settings.json";
  if (!AtomicFile::Write(file, EncodeSettings(ManyValues(static_cast<int>(state.range(0)))))) {
    state.SkipWithError("cannot write the settings file");
    return;
  }
  for (auto _ : state) {
    SettingsStore store;
    store.Open(file);
    benchmark::DoNotOptimize(store.HasKey(Key(0)));
  }
}

// Every key changes within one frame; the frame's end writes the file once.
void WriteBurstInOneFrame(benchmark::State& state) {
  BenchFolder folder("settings_bench");
  Engine engine;
  engine.settings().Open(folder / "settings.json");
  const int count = static_cast<int>(state.range(0));
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < count; ++i) Settings::SetInt(Key(i), round);
    engine.Frame();
  }
}

}  // namespace

BENCHMARK(DecodeManyKeys)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenManyKeys)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteBurstInOneFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
