/*
 * Turns each frame's elapsed time into a count of whole steps and carries the remainder in
 * backlog_ to the next call.
 */
#include "app/FramePacer.h"

#include <cmath>

int FramePacer::Advance(double realSeconds) {
  // Written this way round so that NaN returns 0 too.
  if (!(realSeconds > 0)) return 0;
  double steps = realSeconds / step_;
  double whole = std::round(steps);
  if (whole >= 1 && std::fabs(steps - whole) < 0.03) realSeconds = whole * step_;  // vsync jitter
  backlog_ += realSeconds;
  int n = int((backlog_ + 1e-9) / step_);
  if (n > maxSteps_) {
    backlog_ = 0;  // too far behind: drop the rest
    return maxSteps_;
  }
  backlog_ -= n * step_;
  if (backlog_ < 0) backlog_ = 0;
  return n;
}
