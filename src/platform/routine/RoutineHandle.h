#pragma once

#include "platform/core/Handle.h"

class RoutineScheduler;

// One started routine; whether it still runs is RoutineScheduler::IsRunning.
using RoutineHandle = Handle<struct RoutineTag, RoutineScheduler>;
// One queued delayed call.
using InvokeHandle = Handle<struct InvokeTag, RoutineScheduler>;
