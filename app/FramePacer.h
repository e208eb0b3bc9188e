#pragma once
// How many fixed simulation steps a drawn frame runs. Real time accumulates; each whole step in it
// runs, but never more than maxSteps a frame: after a stall the game slows down for a moment
// instead of spiralling into ever longer catch-ups. Frame times within a hair of a whole number of
// steps count as exactly that, so a display at the step's own rate gets one step every frame.
class FramePacer {
 public:
  FramePacer(double step, int maxSteps) : step_(step), maxSteps_(maxSteps) {}

  int Advance(double realSeconds);
  void Reset() { backlog_ = 0; }
  double Backlog() const { return backlog_; }  // real seconds not yet simulated
  double Step() const { return step_; }

 private:
  double step_;
  int maxSteps_;
  double backlog_ = 0;
};
