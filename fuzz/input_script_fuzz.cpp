// The input-script parser: a script it takes holds only events the runner can replay; a line it
// refuses is named by number and quoted short, with no raw control bytes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/input/InputScript.h"

namespace {
// Aborts, so that the fuzzer records the input as a crash.
[[noreturn]] void Broken(const char* what, const std::string& detail) {
  std::fprintf(stderr, "property broken: %s: %.300s\n", what, detail.c_str());
  std::abort();
}
}  // namespace

// Only InputScriptError is caught; another exception escapes and counts as a failure too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Text without a newline is still one line, and "a\nb" has two.
  int lines = 1;
  for (char ch : text) lines += ch == '\n';
  try {
    engine::InputScript script = engine::InputScript::Parse(text, "fuzz.txt");
    uint64_t last = 0;
    bool held = false;
    for (const auto& e : script.Events()) {
      // Frames count from 1, and several events may share one.
      if (e.frame == 0 || e.frame < last) Broken("frames out of order", std::to_string(e.frame));
      if (e.line < 1 || e.line > lines) Broken("an event on a line that is not there", std::to_string(e.line));
      if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) Broken("a position that is not finite", "");
      // Down and Up must alternate, starting with Down; a script may end while still held.
      if (e.kind == e.Down && held) Broken("down while down", "");
      if (e.kind == e.Up && !held) Broken("up while up", "");
      if (e.kind == e.Down) held = true;
      if (e.kind == e.Up) held = false;
      last = e.frame;
    }
  } catch (const engine::InputScriptError& e) {
    std::string msg = e.what();
    if (e.Line() < 1 || e.Line() > lines) Broken("an error on a line that is not there", msg);
    // rfind from position 0 can match only at the start, so this is a prefix test.
    if (msg.rfind("fuzz.txt:" + std::to_string(e.Line()) + ": ", 0) != 0) Broken("an error without its place", msg);
    if (msg.size() > 400) Broken("an error longer than a line", msg);
    // Unsigned, so bytes from 0x80 up, as in UTF-8 text, don't turn negative and pass for control
    // bytes.
    for (unsigned char ch : msg)
      if (ch < 0x20 || ch == 0x7f) Broken("a raw control byte in an error", msg);
  }
  return 0;
}
