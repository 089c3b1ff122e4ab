#pragma once

// Every benchmark program counts its heap allocations (the global operator new is replaced in
// AllocationCounter.cpp), so a benchmark can report allocations per iteration.
long HeapAllocations();
