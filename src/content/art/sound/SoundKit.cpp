/*
 * Maps each GameSound to its name, its recipe and a shared clip. Get looks in a table indexed by
 * the enum value and, on a miss, has Synthesize run the recipe and wraps the samples as a mono
 * clip. Synthesize alone bypasses that table and computes anew on each call.
 */
#include "content/art/sound/SoundKit.h"

#include <array>
#include <mutex>

#include "content/art/sound/SoundRecipes.h"
#include "content/art/sound/Synth.h"

namespace SoundKit {

namespace {

constexpr size_t kSoundCount = std::size(kAllSounds);

size_t Index(GameSound sound) { return static_cast<size_t>(sound); }

}  // namespace

std::string_view Name(GameSound sound) {
  // Read by enum value, so the order must match GameSound: ReelLoop is 3 and kNames[3] is
  // "reel-loop".
  static constexpr std::array<std::string_view, kSoundCount> kNames{
      "click",    "window-open",   "window-close", "reel-loop", "reel-stop",
      "coin-win", "free-spin-win", "lost-spin",    "bonus",     "music-loop"};
  return kNames[Index(sound)];
}

bool IsLoop(GameSound sound) { return sound == GameSound::ReelLoop || sound == GameSound::MusicLoop; }

std::vector<float> Synthesize(GameSound sound) {
  switch (sound) {
    case GameSound::Click: return SoundRecipes::Click();
    case GameSound::WindowOpen: return SoundRecipes::WindowOpen();
    case GameSound::WindowClose: return SoundRecipes::WindowClose();
    case GameSound::ReelLoop: return SoundRecipes::ReelLoop();
    case GameSound::ReelStop: return SoundRecipes::ReelStop();
    case GameSound::CoinWin: return SoundRecipes::CoinWin();
    case GameSound::FreeSpinWin: return SoundRecipes::FreeSpinWin();
    case GameSound::LostSpin: return SoundRecipes::LostSpin();
    case GameSound::Bonus: return SoundRecipes::Bonus();
    case GameSound::MusicLoop: return SoundRecipes::MusicLoop();
  }
  return {};
}

AudioClipPtr Get(GameSound sound) {
  static std::mutex mutex;
  static std::array<AudioClipPtr, kSoundCount> cache;
  // Held through the synthesis too, so two threads asking for the same new sound make one clip and
  // the second waits for it.
  const std::lock_guard lock(mutex);
  AudioClipPtr& clip = cache[Index(sound)];
  if (!clip) clip = AudioClip::Create(std::string(Name(sound)), Synthesize(sound), 1, Synth::kSampleRate);
  return clip;
}

}  // namespace SoundKit
