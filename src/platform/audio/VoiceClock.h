#pragma once

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"

// Where a playing voice is in its clip, worked out from game time rather than from a device,
// so every mixer reports the same position and end for the same clip and the same frames.
struct VoiceClock {
  double startTime = 0;  // game time at which the voice started
  double length = 0;     // clip length in seconds at pitch 1
  double pitch = 1;      // playback rate; the voice ends after length / pitch seconds
  bool loop = false;

  // A clip lasting exactly `length` stops sounding on the frame where that much time has passed;
  // the tolerance absorbs the rounding of summed frame steps.
  static constexpr double kTolerance = 1e-6;
  static constexpr double kMinPitch = 0.01;

  static VoiceClock Start(double now, const AudioClip& clip, const VoiceParams& params) {
    return {now, clip.lengthSeconds(), std::max(kMinPitch, static_cast<double>(params.pitch)), params.loop};
  }

  double Elapsed(double now) const { return now > startTime ? (now - startTime) * pitch : 0.0; }
  bool Finished(double now) const {
    if (length <= 0) return true;
    return !loop && Elapsed(now) >= length - kTolerance;
  }
  // Seconds into the clip, wrapping when looping and held at the end otherwise.
  double Position(double now) const {
    if (length <= 0) return 0.0;
    const double elapsed = Elapsed(now);
    return loop ? std::fmod(elapsed, length) : std::min(elapsed, length);
  }
};
