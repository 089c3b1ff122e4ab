#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

// Every sound of the game, synthesised in code at 44.1 kHz mono. Clips are made on first use
// and shared afterwards. The two loops (reel spin and music) are whole numbers of their beat and
// start and end at silence, so they repeat without a seam.
enum class GameSound {
  Click,        // 0.06 s, a soft tick for buttons
  WindowOpen,   // 0.35 s, rising two-note chime over a breath of air
  WindowClose,  // 0.30 s, the same falling
  ReelLoop,     // 1.00 s loop, the ratchet of spinning reels over a low hum
  ReelStop,     // 0.25 s, a reel landing: a damped thud with a click
  CoinWin,      // 1.20 s, a cascade of coin tings
  FreeSpinWin,  // 2.00 s, a sparkling rising arpeggio
  LostSpin,     // 0.80 s, two gentle falling notes
  Bonus,        // 1.80 s, a brass fanfare
  MusicLoop,    // 10.0 s loop, four bars of lounge chords at 96 bpm
};

namespace SoundKit {

inline constexpr GameSound kAllSounds[] = {
    GameSound::Click,   GameSound::WindowOpen,  GameSound::WindowClose, GameSound::ReelLoop, GameSound::ReelStop,
    GameSound::CoinWin, GameSound::FreeSpinWin, GameSound::LostSpin,    GameSound::Bonus,    GameSound::MusicLoop};

std::string_view Name(GameSound sound);
bool IsLoop(GameSound sound);
// The sound's samples, freshly synthesised.
std::vector<float> Synthesize(GameSound sound);
// The sound as a clip, made once and cached.
AudioClipPtr Get(GameSound sound);

}  // namespace SoundKit
