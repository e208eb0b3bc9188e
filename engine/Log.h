#pragma once
// The debug log. Some lines are behaviour the game promises, so tests read them back.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  enum class Sink { Stderr, File, Silent };

  static void Line(std::string_view text);
  static void Warning(std::string_view text);  // the same log, with a "warning: " prefix

  // Also called with every warning's text, whatever the sink (tests fail on warnings they did not expect).
  using WarningHook = void (*)(std::string_view text);
  static void OnWarning(WarningHook hook);  // nullptr: none

  static void ToStderr();
  static void ToFile(const std::string& path);
  static void Silence();

  // Keeps every line in memory as well (tests read them with Captured()).
  static void StartCapture();
  static void StopCapture();
  static const std::vector<std::string>& Captured();
  static bool Contains(std::string_view text);  // any captured line holds text
};

}  // namespace engine
