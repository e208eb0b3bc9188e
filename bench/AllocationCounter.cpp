/*
 * Replaces the program's global operator new with one that raises a shared atomic total before
 * calling malloc. A counter remembers the total at its start and reports the difference, so
 * overlapping counters don't disturb each other, and allocations from other threads are included.
 */
#include "bench/AllocationCounter.h"

#include "engine/World.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> allocations{0};
}

void* operator new(size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like running out of memory.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

AllocationCounter::AllocationCounter() : start_(allocations.load()) {}
AllocationCounter::~AllocationCounter() = default;
size_t AllocationCounter::Count() const { return allocations.load() - start_; }

double AllocationCounter::PerFrameOver(int frames) {
  AllocationCounter counter;
  for (int i = 0; i < frames; ++i) engine::World::Step(1.0f / 60.0f);
  return double(counter.Count()) / double(frames);
}
