/*
 * Synthesizes the game's sound effects as float samples. Each recipe allocates a fixed length of
 * silence, mixes tones and noise bursts into it at given start times, and passes the buffer
 * through Finish last. Start plus length of each layer stays within the buffer, so retiming a note
 * may mean resizing the Silence call. The recipes share no state.
 */
#include <array>

#include "content/art/sound/SoundRecipes.h"
#include "content/art/sound/Synth.h"

using namespace Synth;

namespace SoundRecipes {

// Two tones an octave apart give the body, and a much shorter noise burst gives the attack.
std::vector<float> Click() {
  std::vector<float> out = Silence(0.06);
  AddTone(out, 0.0, 0.05, 2200.0, 0.6, {0.001, 0.03, 0.0, 0.02}, SinePartial());
  AddTone(out, 0.0, 0.05, 1100.0, 0.3, {0.001, 0.04, 0.0, 0.01}, SinePartial());
  AddNoise(out, 0.0, 0.015, 0.4, 6000.0, {0.0005, 0.01, 0.0, 0.005}, 1);
  Finish(out, 0.7);
  return out;
}

// The chimes go from note 76 up to 83; WindowClose plays the same pair in reverse. The second one
// ends at 0.10 + 0.25 = 0.35, exactly the buffer's length.
std::vector<float> WindowOpen() {
  std::vector<float> out = Silence(0.35);
  AddNoise(out, 0.0, 0.35, 0.35, 1800.0, {0.15, 0.1, 0.3, 0.1}, 2);
  const Envelope chime{0.004, 0.2, 0.2, 0.08};
  AddTone(out, 0.02, 0.30, NoteFrequency(76), 0.5, chime, BellPartials());
  AddTone(out, 0.10, 0.25, NoteFrequency(83), 0.5, chime, BellPartials());
  Finish(out, 0.75);
  return out;
}

std::vector<float> WindowClose() {
  std::vector<float> out = Silence(0.30);
  AddNoise(out, 0.0, 0.25, 0.35, 1500.0, {0.01, 0.2, 0.0, 0.05}, 3);
  const Envelope chime{0.004, 0.18, 0.15, 0.07};
  AddTone(out, 0.0, 0.22, NoteFrequency(83), 0.45, chime, BellPartials(), NoteFrequency(82));
  AddTone(out, 0.07, 0.23, NoteFrequency(76), 0.5, chime, BellPartials(), NoteFrequency(75));
  Finish(out, 0.7);
  return out;
}

std::vector<float> ReelLoop() {
  // Exactly one second: the hum's partials complete whole cycles and the sixteen ratchet ticks
  // each fade out before the next, so the end runs straight into the start.
  std::vector<float> out = Silence(1.0);
  static constexpr std::array<Partial, 3> kHum{{{1.0, 1.0, 0.0}, {2.0, 0.5, 0.0}, {3.0, 0.2, 0.0}}};
  // 55 cycles fit the one-second buffer, and so do the multiples 110 and 165; a fractional
  // frequency would leave a jump at the seam.
  AddTone(out, 0.0, 1.0, 55.0, 0.18, {0.0, 0.0, 1.0, 0.0}, kHum);
  constexpr int kTicks = 16;
  for (int i = 0; i < kTicks; ++i) {
    // Ticks start 0.0625 s apart and last at most 0.05 s. The last runs from 0.9375 to 0.9875,
    // inside the loop.
    const double at = static_cast<double>(i) / kTicks;
    AddNoise(out, at, 0.05, 0.5, 3500.0, {0.001, 0.04, 0.0, 0.01}, static_cast<std::uint32_t>(10 + i));
    // An even tick count keeps the two pitches alternating across the loop point.
    AddTone(out, at, 0.04, i % 2 == 0 ? 1400.0 : 1250.0, 0.2, {0.001, 0.03, 0.0, 0.01}, SinePartial());
  }
  Finish(out, 0.6, 0.0);
  return out;
}

// All three layers start together so they are heard as one impact; the longest ends at 0.22 s.
std::vector<float> ReelStop() {
  std::vector<float> out = Silence(0.25);
  AddTone(out, 0.0, 0.22, 110.0, 0.8, {0.002, 0.12, 0.0, 0.08}, SinePartial(), 60.0);
  AddNoise(out, 0.0, 0.03, 0.5, 4000.0, {0.0005, 0.02, 0.0, 0.01}, 4);
  AddTone(out, 0.0, 0.12, 880.0, 0.15, {0.001, 0.08, 0.0, 0.03}, BellPartials());
  Finish(out, 0.8);
  return out;
}

// Notes start 0.11 s apart and ring for 0.43 s, so they overlap. The eighth starts at 0.77 and
// ends at 1.20, filling the buffer, so a ninth would need a longer one.
std::vector<float> CoinWin() {
  std::vector<float> out = Silence(1.2);
  static constexpr std::array<int, 8> kNotes{88, 91, 93, 96, 93, 96, 98, 100};
  for (size_t i = 0; i < kNotes.size(); ++i) {
    const double at = static_cast<double>(i) * 0.11;
    AddTone(out, at, 0.43, NoteFrequency(kNotes[i]), 0.5, {0.001, 0.3, 0.05, 0.1}, BellPartials());
  }
  Finish(out, 0.75);
  return out;
}

std::vector<float> FreeSpinWin() {
  std::vector<float> out = Silence(2.0);
  static constexpr std::array<int, 7> kArpeggio{72, 76, 79, 84, 88, 91, 96};
  for (size_t i = 0; i < kArpeggio.size(); ++i) {
    const double at = static_cast<double>(i) * 0.12;
    AddTone(out, at, 0.7, NoteFrequency(kArpeggio[i]), 0.45, {0.002, 0.4, 0.1, 0.2}, BellPartials());
  }
  // The chord enters at 0.9 s, while the last arpeggio note, begun at 0.72, is still ringing.
  for (int note : {84, 88, 91}) {
    AddTone(out, 0.9, 1.1, NoteFrequency(note), 0.3, {0.01, 0.5, 0.3, 0.4}, PianoPartials());
  }
  AddNoise(out, 0.8, 1.2, 0.12, 9000.0, {0.3, 0.3, 0.4, 0.4}, 5);  // shimmer
  Finish(out, 0.8);
  return out;
}

// The second, lower note starts at 0.30, overlapping the first by 0.1 s.
std::vector<float> LostSpin() {
  std::vector<float> out = Silence(0.8);
  const Envelope soft{0.02, 0.2, 0.5, 0.15};
  AddTone(out, 0.0, 0.40, NoteFrequency(67), 0.5, soft, PianoPartials(), NoteFrequency(67) * 0.98);
  AddTone(out, 0.30, 0.50, NoteFrequency(63), 0.5, soft, PianoPartials(), NoteFrequency(63) * 0.96);
  Finish(out, 0.6);
  return out;
}

// Three stabs of 0.18 s follow one another without a gap and reach 0.54 s, where the held chord,
// low note and wash all enter. Changing a stab's length means moving that shared start.
std::vector<float> Bonus() {
  std::vector<float> out = Silence(1.8);
  const Envelope stab{0.02, 0.08, 0.7, 0.06};
  AddTone(out, 0.00, 0.18, NoteFrequency(60), 0.5, stab, BrassPartials());
  AddTone(out, 0.18, 0.18, NoteFrequency(64), 0.5, stab, BrassPartials());
  AddTone(out, 0.36, 0.18, NoteFrequency(67), 0.5, stab, BrassPartials());
  const Envelope hold{0.03, 0.2, 0.7, 0.35};
  // Note 72 is louder than the two under it, so the top of the chord leads.
  for (int note : {72, 67, 64})
    AddTone(out, 0.54, 1.24, NoteFrequency(note), note == 72 ? 0.5 : 0.3, hold, BrassPartials());
  AddTone(out, 0.54, 0.6, NoteFrequency(36), 0.6, {0.002, 0.4, 0.0, 0.15}, SinePartial(), NoteFrequency(33));
  AddNoise(out, 0.54, 1.2, 0.1, 8000.0, {0.01, 0.8, 0.1, 0.3}, 6);  // cymbal wash
  Finish(out, 0.8);
  return out;
}

}  // namespace SoundRecipes
