#pragma once

#include <string>
#include <string_view>

#include "platform/event/ChangeEvent.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace Zelto {

// A span of time cut into the parts a countdown shows.
struct TimerParts {
  int days = 0;
  int hours = 0;
  int minutes = 0;
  float seconds = 0.0f;
  bool operator==(const TimerParts&) const = default;
};

// A countdown of a fixed span measured on the wall clock, whose start is kept in the stored
// settings so that it runs on while the game is closed and survives restarts. Its owner calls
// Update every frame; it reports at most once a wall-clock second, and once more when the time
// has passed.
//
// Stored keys: name + "_startTick" and name + "_lastTick" (moments in the invariant text form,
// "MM/dd/yyyy HH:mm:ss") and name + "_initTime" (the span in seconds as decimal text). A stored
// moment that cannot be read counts as the current moment, so a damaged key restarts the
// countdown instead of failing.
class GlobalTimer {
public:
  // Parts are clamped: days >= 0, hours 0..24, minutes and seconds 0..60. Unless removeOld, a run
  // whose three keys are stored continues; a zero span then takes the stored length.
  GlobalTimer(std::string timerName, int daySpan, int hoursSpan, int minutesSpan, int secondsSpan, bool removeOld);

  void Update();
  // The next Update starts a new run from that moment; the stored keys stay until then.
  void Restart();
  // Deletes the stored keys.
  void Remove();

  double InitTime() const { return initTime; }
  bool IsTimePassed() const { return cancel; }
  const std::string& Name() const { return name; }
  TimerParts PassedTime() const { return passed_; }
  TimerParts RestTime() const { return rest_; }

  // The empty text is now; unreadable text is now too, with a debug line.
  static DateTime DTFromSring(std::string_view dtString);
  static double GetTimeSpanSeconds(const DateTime& dtStart, const DateTime& dtEnd);
  static double GetTimeSpanSeconds(std::string_view dtStart, std::string_view dtEnd);

  ChangeEvent<double> TickPassedSecondsEvent;
  ChangeEvent<double> TickRestSecondsEvent;
  ChangeEvent<int, int, int, float> TickPassedDaysHourMinSecEvent;
  ChangeEvent<int, int, int, float> TickRestDaysHourMinSecEvent;
  ChangeEvent<> TimePassedEvent;

private:
  void CalcTime();
  static TimerParts Split(TimeSpan span);
  static void Store(const std::string& key, const DateTime& moment);

  double initTime = 0.0;
  bool cancel = false;
  std::string name;
  DateTime startDT, lastDT, endDt, currentDT;
  std::string lastTickSaveKey, startTickSaveKey, initTimeSaveKey;
  TimerParts passed_, rest_;
  bool startTickCreated = false;
  bool lastTickCreated = false;
};

}  // namespace Zelto
