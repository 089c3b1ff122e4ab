/*
 * Replaces the global allocation functions with malloc and free, and counts calls to operator new
 * while at least one scope object is alive. The scope's constructor and destructor move a shared
 * open count that every allocation checks.
 */
#include "slot/reels/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> counted{0};
// A count rather than a flag, so an inner scope that ends leaves the outer one counting.
std::atomic<int> open{0};
}  // namespace

long CountedAllocations() { return counted.load(std::memory_order_relaxed); }

CountAllocations::CountAllocations() {
  // Opening any scope restarts the shared total, even inside another; closing one keeps it
  // readable.
  counted.store(0, std::memory_order_relaxed);
  open.fetch_add(1, std::memory_order_relaxed);
}
CountAllocations::~CountAllocations() { open.fetch_sub(1, std::memory_order_relaxed); }

void* operator new(std::size_t size) {
  if (open.load(std::memory_order_relaxed) > 0) counted.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, so one byte is requested.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Forwards to the single-object form, so an array allocation is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (open.load(std::memory_order_relaxed) > 0) counted.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }

// The replaced operator new allocates with malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
