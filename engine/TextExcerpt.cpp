/*
 * Escapes text byte by byte into one printable line and notes the full size if it was cut.
 */
#include "engine/TextExcerpt.h"

namespace engine {

std::string TextExcerpt(std::string_view text, size_t max) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  size_t i = 0;
  // The limit is tested before a byte is added, so an escape may overrun it: with max 4, abc and a
  // 0x01 byte give 7.
  for (; i < text.size() && out.size() < max; ++i) {
    unsigned char ch = (unsigned char)text[i];
    if (ch == '\\') out += "\\\\";
    else if (ch == '"') out += "\\\"";
    else if (ch == '\n') out += "\\n";
    else if (ch == '\t') out += "\\t";
    else if (ch == '\r') out += "\\r";
    else if (ch < 0x20 || ch >= 0x7f) {
      out += "\\x";
      out += hex[ch >> 4];
      out += hex[ch & 15];
    } else {
      out += char(ch);
    }
  }
  if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace engine
