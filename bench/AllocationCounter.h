#pragma once
// Counts heap allocations while a scope is open, to show a steady-state frame allocates nothing.
// The global operator new of the bench program is replaced in AllocationCounter.cpp.
#include <cstddef>

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  size_t Count() const;  // allocations since this counter opened
  // Steps the world this many 1/60 s frames and returns the allocations made per frame.
  static double PerFrameOver(int frames);
 private:
  size_t start_;
};
