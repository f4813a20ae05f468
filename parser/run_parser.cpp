/*
 * Turns a parser error into a ParseError by counting lines and columns of the text up to the
 * error's position and showing each of its messages.
 */
#include "parser/run_parser.h"

namespace korvi::parsing {

ParseError finish(const Input& in, const Error& e, std::string_view sourceName, std::u32string_view text) {
  ParseError out;
  out.sourceName = std::string(sourceName);
  for (Pos i = 0; i < e.pos && i < text.size(); ++i) {
    if (text[i] == U'\n') {
      ++out.line;
      out.column = 1;
    } else if (text[i] == U'\t') {
      // A tab moves to just past the next multiple of eight: from column 3, 8 - 2 % 8 = 6 gives
      // column 9.
      out.column += 8 - (out.column - 1) % 8;
    } else {
      ++out.column;
    }
  }
  for (const Message& m : in.messagesOf(e)) out.messages.push_back({m.kind, show(m.text)});
  return out;
}

}  // namespace korvi::parsing
