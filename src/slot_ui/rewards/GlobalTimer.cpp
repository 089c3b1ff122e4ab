/*
 * Measures a countdown as the difference between the wall clock and a stored start moment. The
 * constructor either takes up a stored run or clears the keys and stores only the span; the first
 * Update then fixes and stores the start, the end and the last tick. Each later Update compares
 * the clock with the start, and CalcTime cuts the result into the parts the tick events carry.
 * Once the time has passed, cancel stops all further updates until Restart.
 */
#include "slot_ui/rewards/GlobalTimer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"

namespace Zelto {

GlobalTimer::GlobalTimer(std::string timerName, int daySpan, int hoursSpan, int minutesSpan, int secondsSpan,
                         bool removeOld)
    : name(std::move(timerName)),
      lastTickSaveKey(name + "_lastTick"),
      startTickSaveKey(name + "_startTick"),
      initTimeSaveKey(name + "_initTime") {
  daySpan = std::max(daySpan, 0);
  hoursSpan = std::clamp(hoursSpan, 0, 24);
  minutesSpan = std::clamp(minutesSpan, 0, 60);
  secondsSpan = std::clamp(secondsSpan, 0, 60);
  // For example 1 day, 2 hours and 30 minutes give 86400 + 7200 + 1800 = 95400 seconds.
  const double span = static_cast<double>(daySpan) * 86400.0 + hoursSpan * 3600.0 + minutesSpan * 60.0 + secondsSpan;

  // The constructor stores the length alone and Update adds the two moments, so a run that was
  // never updated lacks keys and begins anew.
  const bool stored =
      Settings::HasKey(lastTickSaveKey) && Settings::HasKey(startTickSaveKey) && Settings::HasKey(initTimeSaveKey);
  if (!removeOld && stored) {
    startDT = DTFromSring(Settings::GetString(startTickSaveKey));
    lastDT = DTFromSring(Settings::GetString(lastTickSaveKey));
    initTime = span;
    // The stored length counts only if the whole text is a finite number; otherwise the span stays
    // zero and the run passes at its first Update.
    if (initTime == 0.0) {
      const std::string text = Settings::GetString(initTimeSaveKey);
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), initTime);
      if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(initTime)) {
        Debug::Log("try parse error");
        initTime = 0.0;
      }
    }
    endDt = startDT.AddSeconds(initTime);
    startTickCreated = true;
    lastTickCreated = true;
    Debug::Log(fmt::format("-------------------- continue timer: {} ; initTime: {}", name, initTime));
    return;
  }
  Remove();
  initTime = span;
  Settings::SetString(initTimeSaveKey, fmt::format("{}", initTime));
  Debug::Log(fmt::format("-------------------- new timer: {} ; initTime: {}", name, initTime));
}

void GlobalTimer::Update() {
  if (cancel) return;
  currentDT = DateTime::Now();
  if (!startTickCreated) {
    startDT = currentDT;
    Store(startTickSaveKey, startDT);
    endDt = startDT.AddSeconds(initTime);
    startTickCreated = true;
  }
  if (!lastTickCreated) {
    lastDT = currentDT;
    Store(lastTickSaveKey, lastDT);
    lastTickCreated = true;
  }
  double passed = currentDT.SecondsSince(startDT);
  if (passed >= initTime) {
    // Set before the event, so a handler that asks IsTimePassed gets true. Capping passed at
    // initTime makes the last reported rest exactly 0, however late this frame comes.
    cancel = true;
    passed = initTime;
    TimePassedEvent.Raise();
  }
  // With frames 0.4 s apart the first report comes at 1.2 s, since lastDT moves only when a report
  // is made. The passing frame reports regardless of the gap, after TimePassedEvent.
  if (currentDT.SecondsSince(lastDT) >= 1.0 || cancel) {
    lastDT = currentDT;
    CalcTime();
    Store(lastTickSaveKey, lastDT);
    TickPassedSecondsEvent.Raise(passed);
    TickRestSecondsEvent.Raise(initTime - passed);
    TickPassedDaysHourMinSecEvent.Raise(passed_.days, passed_.hours, passed_.minutes, passed_.seconds);
    TickRestDaysHourMinSecEvent.Raise(rest_.days, rest_.hours, rest_.minutes, rest_.seconds);
  }
}

void GlobalTimer::Restart() {
  cancel = false;
  startTickCreated = false;
  lastTickCreated = false;
  Debug::Log("restart");
}

void GlobalTimer::Remove() {
  for (const std::string* key : {&lastTickSaveKey, &startTickSaveKey, &initTimeSaveKey}) {
    if (Settings::HasKey(*key)) Settings::DeleteKey(*key);
  }
}

void GlobalTimer::CalcTime() {
  // A finished run is measured up to endDt instead of the last tick, so the passed parts show the
  // full span and the rest is all zeros.
  passed_ = Split(cancel ? TimeSpan::Between(startDT, endDt) : TimeSpan::Between(startDT, lastDT));
  const TimerParts rest = cancel ? TimerParts{} : Split(TimeSpan::Between(lastDT, endDt));
  rest_ = {std::max(rest.days, 0), std::max(rest.hours, 0), std::max(rest.minutes, 0), std::max(rest.seconds, 0.0f)};
}

TimerParts GlobalTimer::Split(TimeSpan span) {
  // The milliseconds round to the nearest whole second, halves to even: 0.5 s adds nothing.
  const float roundedMilliseconds = std::nearbyint(static_cast<float>(span.Milliseconds()) / 1000.0f);
  return {span.Days(), span.Hours(), span.Minutes(), static_cast<float>(span.Seconds()) + roundedMilliseconds};
}

void GlobalTimer::Store(const std::string& key, const DateTime& moment) {
  Settings::SetString(key, moment.ToInvariantString());
}

DateTime GlobalTimer::DTFromSring(std::string_view dtString) {
  if (dtString.empty()) return DateTime::Now();
  if (const auto moment = DateTime::ParseInvariant(dtString)) return *moment;
  Debug::Log(std::string(dtString) + "--> Bad Format");
  return DateTime::Now();
}

// Signed: from 10:00:00 to 10:01:30 gives 90, the reverse order -90.
double GlobalTimer::GetTimeSpanSeconds(const DateTime& dtStart, const DateTime& dtEnd) {
  return dtEnd.SecondsSince(dtStart);
}

double GlobalTimer::GetTimeSpanSeconds(std::string_view dtStart, std::string_view dtEnd) {
  return GetTimeSpanSeconds(DTFromSring(dtStart), DTFromSring(dtEnd));
}

}  // namespace Zelto
