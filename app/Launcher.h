#pragma once
// What both front ends do before the first frame: register the classes, open the content folder and
// the settings store, seed the random numbers, and (once the front end's services are in place)
// load the first scene.
#include <stdexcept>
#include <string>

#include "app/AppConfig.h"
#include "app/Options.h"

class Launcher {
 public:
  // The program's exit codes.
  static constexpr int kOk = 0;
  static constexpr int kFailed = 1;
  static constexpr int kBadUsage = 2;    // a flag, a scene name, an input script
  static constexpr int kBadContent = 3;  // a content file
  static constexpr int kNoDisplay = 4;   // ./run falls back to the headless runner on this one

  // A one-line reason to stop, with its exit code.
  class Error : public std::runtime_error {
   public:
    Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }

   private:
    int code_;
  };

  // Throws Error (bad usage) or ContentError.
  static AppConfig Prepare(const Options& options);
  // The --scene one or the build list's first; with --stage, a run continued from that stage, in the
  // --scene one or a stage scene drawn from the bag. Throws Error for a scene not in the build list.
  static void LoadFirstScene(const Options& options);
};
