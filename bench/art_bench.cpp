// The art step of a start-up: a fresh kit makes the standard set of assets (every background,
// panel, frame, button, badge, dot, symbol, tile and avatar at the sizes the game uses), drawn by
// the SDL rasterizer or read back from a warm art cache in a scratch folder. The ratio of the two
// medians is what the cache saves a start (run with --benchmark_repetitions=N).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/art/ArtCatalogue.h"
#include "content/art/ArtDiskCache.h"
#include "platform/core/Engine.h"
#include "platform/sdl/ArtRasterizer.h"

namespace {

// Makes the whole set with a new kit in a new engine (whose texture store then lets it go).
void MakeArtSet(ArtSource& source, benchmark::State& state) {
  Engine engine;
  ArtKit kit(source);
  PreloadArt(kit);
  state.counters["assets"] = static_cast<double>(kit.size());
}

void BM_ArtSetDrawn(benchmark::State& state) {
  ArtRasterizer rasterizer;
  for (auto _ : state) MakeArtSet(rasterizer, state);
}
BENCHMARK(BM_ArtSetDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArtSetFromCache(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("slots-art-bench-" + std::to_string(::getpid()));
  ArtRasterizer rasterizer;
  {
    ArtDiskCache warm(rasterizer, folder);
    MakeArtSet(warm, state);
  }
  for (auto _ : state) {
    ArtDiskCache cache(rasterizer, folder);
    MakeArtSet(cache, state);
  }
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_ArtSetFromCache)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
