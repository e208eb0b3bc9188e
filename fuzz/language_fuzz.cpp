// The language-file reader: a file it takes gives the first element's text, and that text put back
// into a file of its own reads the same; a file it refuses says why.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "game/audio_text/LanguageManager.h"

namespace {
[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view xml(reinterpret_cast<const char*>(data), size);
  std::string problem;
  auto file = LanguageManager::ParseLanguageFile(xml, problem);
  if (!file) {
    if (problem.empty()) Broken("a refused file without a reason");
    return 0;
  }
  if (file->count < 0 || bool(file->first) != (file->count > 0)) Broken("a count that disagrees with the texts");
  if (!file->first) return 0;

  // The same text written by the XML library into a fresh file.
  pugi::xml_document doc;
  doc.append_child("texts").append_child("t").text().set(file->first->c_str());
  std::ostringstream out;
  doc.save(out);
  std::string again;
  auto back = LanguageManager::ParseLanguageFile(out.str(), again);
  if (!back || back->count != 1 || back->first != file->first) Broken("a text that does not read back the same");
  return 0;
}
