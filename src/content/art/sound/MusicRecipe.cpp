#include <array>

#include "content/art/sound/SoundRecipes.h"
#include "content/art/sound/Synth.h"

using namespace Synth;

namespace {

constexpr double kBeat = 60.0 / 96.0;
constexpr double kBar = 4 * kBeat;

struct Bar {
  int bass;                    // root, low
  int fifth;                   // played on beat three
  int approach;                // leads into the next bar's root on beat four
  std::array<int, 4> voicing;  // rootless jazz voicing
  int vibes;                   // the little melody note on beat three
};

// Cmaj9 - Am9 - Dm9 - G13, the classic lounge turnaround.
constexpr std::array<Bar, 4> kBars{{
    {36, 43, 35, {64, 67, 71, 74}, 79},
    {33, 40, 37, {60, 64, 67, 71}, 76},
    {38, 45, 42, {65, 69, 72, 76}, 77},
    {31, 38, 35, {65, 69, 71, 76}, 74},
}};

}  // namespace

namespace SoundRecipes {

std::vector<float> MusicLoop() {
  // Every note ends inside the four bars, so the loop starts and ends in silence and the first
  // chord follows the last without a seam.
  std::vector<float> out = Silence(4 * kBar);
  static constexpr std::array<Partial, 2> kBass{{{1.0, 1.0, 0.0}, {2.0, 0.25, 2.0}}};
  const Envelope comp{0.008, 0.5, 0.45, 0.25};
  const Envelope bass{0.006, 0.3, 0.6, 0.12};
  const Envelope vibes{0.003, 0.6, 0.15, 0.4};
  const Envelope brush{0.02, 0.1, 0.2, 0.08};
  for (size_t b = 0; b < kBars.size(); ++b) {
    const Bar& bar = kBars[b];
    const double start = static_cast<double>(b) * kBar;
    for (int note : bar.voicing) {
      AddTone(out, start, 1.2 * kBeat, NoteFrequency(note), 0.16, comp, PianoPartials());
      AddTone(out, start + 1.5 * kBeat, 1.4 * kBeat, NoteFrequency(note), 0.13, comp, PianoPartials());
    }
    AddTone(out, start, 1.8 * kBeat, NoteFrequency(bar.bass), 0.55, bass, kBass);
    AddTone(out, start + 2 * kBeat, 0.9 * kBeat, NoteFrequency(bar.fifth), 0.45, bass, kBass);
    AddTone(out, start + 3 * kBeat, 0.88 * kBeat, NoteFrequency(bar.approach), 0.4, bass, kBass);
    AddTone(out, start + 2 * kBeat, 1.9 * kBeat, NoteFrequency(bar.vibes), 0.12, vibes, BellPartials());
    for (std::size_t beat : {1u, 3u}) {
      AddNoise(out, start + static_cast<double>(beat) * kBeat, 0.22, 0.05, 7000.0, brush,
               static_cast<std::uint32_t>(100 + b * 4 + beat));
    }
  }
  Finish(out, 0.6);
  return out;
}

}  // namespace SoundRecipes
