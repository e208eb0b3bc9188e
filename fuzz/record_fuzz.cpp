// The saved records: a text that reads writes back to a text that reads to the same values, and one
// that does not read says why.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "game/player/PlaneRecords.h"

namespace {
[[noreturn]] void Broken(const char* what, std::string_view text) {
  std::fprintf(stderr, "property broken: %s for record text of %zu bytes\n", what, text.size());
  std::abort();
}

template <class R, class Decode>
void Check(std::string_view text, Decode decode) {
  std::string problem;
  std::optional<R> r = decode(text, &problem);
  if (!r) {
    if (problem.empty()) Broken("an unreadable record without a reason", text);
    return;
  }
  std::string again = PlaneRecords::Encode(*r);
  std::optional<R> back = decode(again, nullptr);
  if (!back || !(*back == *r)) Broken("a record that does not read back as written", text);
  if (PlaneRecords::Encode(*back) != again) Broken("a record that writes two ways", text);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (engine::Log::Silence(), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Check<PlaneRecords::Sarma>(text, &PlaneRecords::DecodeSarma);
  Check<PlaneRecords::Uzengije>(text, &PlaneRecords::DecodeUzengije);
  return 0;
}
