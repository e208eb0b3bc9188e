#pragma once
// Runs the game without a window, stepping exactly 1/60 s a frame as fast as the machine allows.
#include "app/Options.h"

class HeadlessRunner {
 public:
  explicit HeadlessRunner(const Options& options) : options_(options) {}
  int Run();  // the process exit code

 private:
  const Options& options_;
};
