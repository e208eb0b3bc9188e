/*
 * Sends each line to one current sink and, while capturing, to a list in memory too. Line and
 * Warning both go through Write; Warning then hands the text, without its prefix, to the hook.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink sink = Log::Sink::Stderr;
std::FILE* file = nullptr;
bool capturing = false;
std::vector<std::string> captured;
Log::WarningHook warningHook = nullptr;

void Write(std::string_view prefix, std::string_view text) {
  if (capturing) captured.emplace_back(std::string(prefix) + std::string(text));
  // Silent yields a null stream; capture has already happened above, so silenced lines can still
  // be read back.
  std::FILE* out = sink == Log::Sink::Stderr ? stderr : (sink == Log::Sink::File ? file : nullptr);
  if (!out) return;
  // A string_view need not end in a null character, so the lengths are passed explicitly.
  std::fprintf(out, "%.*s%.*s\n", int(prefix.size()), prefix.data(), int(text.size()), text.data());
  std::fflush(out);
}
}  // namespace

void Log::Line(std::string_view text) { Write("", text); }
void Log::Warning(std::string_view text) {
  Write("warning: ", text);
  if (warningHook) warningHook(text);
}
void Log::OnWarning(WarningHook hook) { warningHook = hook; }

void Log::ToStderr() { sink = Sink::Stderr; }
void Log::ToFile(const std::string& path) {
  if (file) std::fclose(file);
  file = std::fopen(path.c_str(), "a");
  // The sink falls back to stderr before the warning is issued, so the warning itself is seen
  // there.
  sink = file ? Sink::File : Sink::Stderr;
  if (!file) Warning("cannot open log file " + path + ", logging to stderr");
}
void Log::Silence() { sink = Sink::Silent; }

void Log::StartCapture() { capturing = true; captured.clear(); }
void Log::StopCapture() { capturing = false; captured.clear(); }
const std::vector<std::string>& Log::Captured() { return captured; }
bool Log::Contains(std::string_view text) {
  for (const auto& l : captured)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine
