#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// A sound held in memory as PCM: interleaved float samples in -1..1, `channels` per frame,
// `frequency` frames per second. Clips are immutable once made and shared by the sources and
// the mixer that play them, so a clip lives as long as anything still sounds it.
class AudioClip {
public:
  // Returns null (and logs why) for zero or more than eight channels, a frequency outside
  // 1..384000 Hz or a sample count that is not a whole number of frames. Non-finite samples
  // become silence and the rest are clamped to -1..1, so a bad generator cannot blow up a device.
  static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> interleaved, int channels,
                                                 int frequency);
  static std::shared_ptr<const AudioClip> CreateFromInt16(std::string name, std::span<const std::int16_t> interleaved,
                                                          int channels, int frequency);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  int samples() const { return static_cast<int>(data_.size() / static_cast<size_t>(channels_)); }  // frames
  float length() const { return static_cast<float>(lengthSeconds()); }
  double lengthSeconds() const { return static_cast<double>(samples()) / frequency_; }
  const std::vector<float>& data() const { return data_; }

  AudioClip(std::string name, std::vector<float> data, int channels, int frequency);

private:
  std::string name_;
  std::vector<float> data_;
  int channels_;
  int frequency_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
