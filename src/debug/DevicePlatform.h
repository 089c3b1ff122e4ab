#pragma once

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

// The kind of device the game was built for. Phones get larger debug text, since the
// console is read at arm's length on a small, dense screen.
enum class DevicePlatform { Desktop, Android, IPhone };

constexpr DevicePlatform CurrentDevicePlatform() {
#if defined(__ANDROID__)
  return DevicePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return DevicePlatform::IPhone;
#else
  return DevicePlatform::Desktop;
#endif
}

constexpr bool IsPhone(DevicePlatform platform) {
  return platform == DevicePlatform::Android || platform == DevicePlatform::IPhone;
}
