/*
 * Converts UTF-8 bytes to char32_t code points and back through GLib; decoding walks byte by byte,
 * so each byte that starts no valid sequence becomes one U+FFFD.
 */
#include "parser/code_points.h"

#include <glib.h>

namespace korvi {

std::u32string decodeUtf8(std::string_view bytes) {
  std::u32string out;
  out.reserve(bytes.size());
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  while (p < end) {
    if (*p == '\0') {  // GLib's validation refuses NUL, which UTF-8 allows
      out.push_back(U'\0');
      ++p;
      continue;
    }
    gunichar c = g_utf8_get_char_validated(p, end - p);
    // GLib returns -1 for an invalid sequence and -2 for one cut off by the end; either way only
    // one byte is skipped.
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
      out.push_back(U'\uFFFD');
      ++p;
    } else {
      out.push_back(static_cast<char32_t>(c));
      p = g_utf8_next_char(p);
    }
  }
  return out;
}

std::string encodeUtf8(std::u32string_view chars) {
  std::string out;
  out.reserve(chars.size());
  // g_unichar_to_utf8 writes at most six bytes.
  char buffer[6];
  for (char32_t c : chars) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      out.append(buffer, g_unichar_to_utf8(c, buffer));
    }
  }
  return out;
}

}  // namespace korvi
