#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Small additive synthesiser for the game's sounds: mono float buffers at one sample rate,
// voices mixed in with envelopes so no note starts or stops with a click.
namespace Synth {

constexpr int kSampleRate = 44100;

// Attack, decay to a sustain level, hold, then release to silence. Times in seconds.
struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.0;  // level after the decay, 0..1
  double release = 0.05;
  double Level(double t, double duration) const;  // duration counts from note start to release end
};

// One partial of a tone: frequency ratio to the fundamental, amplitude, and how much faster it
// fades (bright partials die first, as in struck or plucked instruments).
struct Partial {
  double ratio = 1.0;
  double amplitude = 1.0;
  double extraDecay = 0.0;  // per second
};

std::vector<float> Silence(double seconds);

// Adds a tone starting at `start` lasting `duration` seconds (release included). `glideTo`
// (if > 0) slides the pitch exponentially to that frequency over the note.
void AddTone(std::vector<float>& out, double start, double duration, double frequency, double amplitude,
             const Envelope& envelope, std::span<const Partial> partials, double glideTo = 0.0);

// Adds low-passed noise (a one-pole filter, cutoff in Hz) shaped by the envelope.
void AddNoise(std::vector<float>& out, double start, double duration, double amplitude, double cutoff,
              const Envelope& envelope, std::uint32_t seed);

// Scales so the loudest sample is `peak`, then ramps the first and last `edgeSeconds` from and
// to silence.
void Finish(std::vector<float>& samples, double peak, double edgeSeconds = 0.004);

double NoteFrequency(int midiNote);

// Instrument colours shared by several sounds.
std::span<const Partial> BellPartials();
std::span<const Partial> PianoPartials();
std::span<const Partial> BrassPartials();
std::span<const Partial> SinePartial();

}  // namespace Synth
