/*
 * Forwards a wait to the scheduler, which needs the promise's entry set before the frame runs.
 */
#include "platform/routine/Routine.h"

#include "platform/routine/RoutineEntry.h"
#include "platform/routine/RoutineScheduler.h"

bool Routine::promise_type::Suspend(const RoutineWait& wait, std::coroutine_handle<> awaiting) {
  return entry->scheduler->Suspend(*entry, wait, awaiting);
}
