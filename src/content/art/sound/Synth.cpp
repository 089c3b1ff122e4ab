/*
 * Builds sounds by adding tones and filtered noise into a float buffer. A recipe takes a buffer
 * from Silence, mixes voices into it with AddTone and AddNoise, and calls Finish last, since the
 * sums are not limited while mixing. Times in seconds become sample positions by rounding, and
 * whatever falls outside the buffer is dropped, so the buffer never grows. The partial tables give
 * AddTone its timbres, and Envelope::Level shapes both kinds of voice.
 */
#include "content/art/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Synth {

// With the default envelope and a duration of 0.5, t = 0.055 is halfway through the decay and
// gives 0.5. A zero attack or decay is never divided by, because t is at least 0 here and the
// matching test then fails.
double Envelope::Level(double t, double duration) const {
  if (t < 0 || t >= duration) return 0.0;
  double level;
  if (t < attack)
    level = t / attack;
  else if (t < attack + decay)
    level = 1.0 - (1.0 - sustain) * ((t - attack) / decay);
  else
    level = sustain;
  const double releaseStart = duration - release;
  if (release > 0 && t > releaseStart) level *= (duration - t) / release;  // fades whatever is sounding
  return level;
}

std::vector<float> Silence(double seconds) {
  return std::vector<float>(static_cast<size_t>(std::llround(seconds * kSampleRate)), 0.0f);
}

void AddTone(std::vector<float>& out, double start, double duration, double frequency, double amplitude,
             const Envelope& envelope, std::span<const Partial> partials, double glideTo) {
  const auto first = static_cast<long>(std::llround(start * kSampleRate));
  const auto count = static_cast<long>(std::llround(duration * kSampleRate));
  // 44100 * 0.45 is 19845 Hz, a little under the true limit of 22050. Partials at or above it are
  // left out, as those past the limit would fold back as false lower tones.
  const double nyquist = kSampleRate * 0.45;
  if (glideTo > 0) {
    std::vector<double> phases(partials.size(), 0.0);
    for (long i = 0; i < count; ++i) {
      const long at = first + i;
      if (at < 0) continue;
      if (at >= static_cast<long>(out.size())) break;
      const double t = static_cast<double>(i) / kSampleRate;
      // Equal times give equal musical intervals: from 400 to 800 Hz the midpoint is about 566 Hz,
      // not 600.
      const double f = frequency * std::pow(glideTo / frequency, t / duration);
      double sample = 0;
      for (size_t p = 0; p < partials.size(); ++p) {
        const double pf = f * partials[p].ratio;
        if (pf >= nyquist) continue;
        // The phase is summed step by step because the pitch changes; sin(2 pi f t) with a moving
        // f would give the wrong pitch.
        phases[p] += 2.0 * std::numbers::pi * pf / kSampleRate;
        sample += partials[p].amplitude * std::exp(-partials[p].extraDecay * t) * std::sin(phases[p]);
      }
      out[static_cast<size_t>(at)] += static_cast<float>(amplitude * envelope.Level(t, duration) * sample);
    }
    return;
  }
  // At a steady pitch each partial is a unit phasor turned by the same angle every sample and
  // faded by the same factor: the sine and decay of calling sin() and exp() per sample, for a
  // few multiplies (the music loop alone is millions of partial samples, made at start-up).
  struct Voice {
    double cos = 1, sin = 0, stepCos, stepSin, gain, fade;
  };
  std::vector<Voice> voices;
  for (const Partial& partial : partials) {
    const double pf = frequency * partial.ratio;
    if (pf >= nyquist) continue;
    const double step = 2.0 * std::numbers::pi * pf / kSampleRate;
    // The fade is the decay for one sample, so after 44100 of them the gain has dropped by
    // exp(-extraDecay).
    voices.push_back(
        {1, 0, std::cos(step), std::sin(step), partial.amplitude, std::exp(-partial.extraDecay / kSampleRate)});
  }
  for (long i = 0; i < count; ++i) {
    const long at = first + i;
    if (at >= static_cast<long>(out.size())) break;
    if (at < 0) {  // before the buffer the tone fades but does not sound
      for (Voice& v : voices) v.gain *= v.fade;
      continue;
    }
    double sample = 0;
    for (Voice& v : voices) {
      // The new cosine waits in c because the sine on the next line still needs the old one.
      const double c = v.cos * v.stepCos - v.sin * v.stepSin;
      v.sin = v.sin * v.stepCos + v.cos * v.stepSin;
      v.cos = c;
      sample += v.gain * v.sin;
      v.gain *= v.fade;
    }
    const double t = static_cast<double>(i) / kSampleRate;
    out[static_cast<size_t>(at)] += static_cast<float>(amplitude * envelope.Level(t, duration) * sample);
  }
}

void AddNoise(std::vector<float>& out, double start, double duration, double amplitude, double cutoff,
              const Envelope& envelope, std::uint32_t seed) {
  const auto first = static_cast<long>(std::llround(start * kSampleRate));
  const auto count = static_cast<long>(std::llround(duration * kSampleRate));
  // Share of the gap to the new input closed per sample: a 1000 Hz cutoff gives about 0.13, and a
  // higher cutoff follows the noise more closely.
  const double alpha = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / kSampleRate);
  std::uint32_t state = seed * 2654435761u + 1u;
  double filtered = 0;
  for (long i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;  // deterministic, so every run sounds the same
    // The upper 24 bits scaled to the range from -1 up to, but not including, 1.
    const double white = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    filtered += alpha * (white - filtered);
    const long at = first + i;
    // Skipped only after the generator and filter have moved on, so noise that starts before the
    // buffer enters it with the filter already running.
    if (at < 0) continue;
    if (at >= static_cast<long>(out.size())) break;
    const double t = static_cast<double>(i) / kSampleRate;
    out[static_cast<size_t>(at)] += static_cast<float>(amplitude * envelope.Level(t, duration) * filtered);
  }
}

void Finish(std::vector<float>& samples, double peak, double edgeSeconds) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // A silent or empty buffer is left as it is, which avoids dividing by zero.
  if (loudest > 0) {
    const auto gain = static_cast<float>(peak / loudest);
    for (float& s : samples) s *= gain;
  }
  // The default 0.004 s is 176 samples. The cap at half the buffer keeps the two ramps from
  // overlapping in a very short sound.
  const auto edge = std::min(samples.size() / 2, static_cast<size_t>(edgeSeconds * kSampleRate));
  for (size_t i = 0; i < edge; ++i) {
    const auto ramp = static_cast<float>(i) / static_cast<float>(edge);
    samples[i] *= ramp;
    samples[samples.size() - 1 - i] *= ramp;
  }
}

// Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880 and 60 about 261.6.
double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

std::span<const Partial> BellPartials() {
  // Inharmonic ratios of a small struck bell; the upper ones ring briefly.
  static constexpr std::array<Partial, 5> kBell{
      {{1.0, 1.0, 0.0}, {2.76, 0.45, 3.0}, {5.40, 0.25, 6.0}, {8.93, 0.12, 10.0}, {2.0, 0.3, 1.5}}};
  return kBell;
}

std::span<const Partial> PianoPartials() {
  // A mellow electric-piano colour: mostly the fundamental, a soft octave and a touch of tine.
  static constexpr std::array<Partial, 4> kPiano{
      {{1.0, 1.0, 0.0}, {2.0, 0.35, 1.2}, {3.0, 0.12, 2.5}, {7.0, 0.05, 8.0}}};
  return kPiano;
}

// Whole-number ratios make a steady, pitched tone, unlike the bell's. The table is static, as in
// the other partial functions, so the returned span stays valid after the call.
std::span<const Partial> BrassPartials() {
  static constexpr std::array<Partial, 6> kBrass{
      {{1.0, 1.0, 0.0}, {2.0, 0.6, 0.5}, {3.0, 0.45, 1.0}, {4.0, 0.3, 1.5}, {5.0, 0.2, 2.0}, {6.0, 0.12, 2.5}}};
  return kBrass;
}

std::span<const Partial> SinePartial() {
  static constexpr std::array<Partial, 1> kSine{{{1.0, 1.0, 0.0}}};
  return kSine;
}

}  // namespace Synth
