#pragma once

// Counts the heap allocations made through operator new while a CountAllocations scope is
// open (this test program replaces the global operator new).
long CountedAllocations();

class CountAllocations {
public:
  CountAllocations();
  ~CountAllocations();
  CountAllocations(const CountAllocations&) = delete;
  CountAllocations& operator=(const CountAllocations&) = delete;
};
