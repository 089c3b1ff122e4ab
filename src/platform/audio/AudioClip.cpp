/*
 * Builds immutable clips from float or 16-bit samples. Both factories check the layout first, then
 * bring the samples into -1..1, and only then construct the shared clip.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/log/Debug.h"

namespace {

constexpr int kMaxChannels = 8;
constexpr int kMaxFrequency = 384000;

bool ValidLayout(const std::string& name, size_t sampleCount, int channels, int frequency) {
  if (channels < 1 || channels > kMaxChannels) {
    Debug::LogError(fmt::format("Audio clip '{}': {} channels; 1 to {} are supported", name, channels, kMaxChannels));
    return false;
  }
  if (frequency < 1 || frequency > kMaxFrequency) {
    Debug::LogError(fmt::format("Audio clip '{}': frequency {} Hz is out of range", name, frequency));
    return false;
  }
  // The channel check above must come first, as zero channels would divide by zero here. Seven
  // samples in two channels leave 1 over and are refused; an empty clip passes with length 0.
  if (sampleCount % static_cast<size_t>(channels) != 0) {
    Debug::LogError(fmt::format("Audio clip '{}': {} samples do not make whole frames of {} channels", name,
                                sampleCount, channels));
    return false;
  }
  return true;
}

}  // namespace

// Checks nothing itself: samples() and lengthSeconds() divide by these values, so the factories
// validate them beforehand.
AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)), data_(std::move(data)), channels_(channels), frequency_(frequency) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> interleaved, int channels,
                                                   int frequency) {
  if (!ValidLayout(name, interleaved.size(), channels, frequency)) return nullptr;
  // The finite test is needed because clamp passes NaN through; infinities become 0 too, not full
  // volume.
  for (float& s : interleaved) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
  return std::make_shared<const AudioClip>(std::move(name), std::move(interleaved), channels, frequency);
}

std::shared_ptr<const AudioClip> AudioClip::CreateFromInt16(std::string name, std::span<const std::int16_t> interleaved,
                                                            int channels, int frequency) {
  if (!ValidLayout(name, interleaved.size(), channels, frequency)) return nullptr;
  std::vector<float> data(interleaved.size());
  std::transform(interleaved.begin(), interleaved.end(), data.begin(),
                 [](std::int16_t s) { return std::max(-1.0f, static_cast<float>(s) / 32767.0f); });
  return std::make_shared<const AudioClip>(std::move(name), std::move(data), channels, frequency);
}
