// Running a parser over a whole text.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "parser/combinators.h"
#include "parser/parse_error.h"

namespace korvi::parsing {

struct RunOptions {
  // Whether parsers with a memo slot remember their outcomes; off only to
  // measure what remembering saves.
  bool remember = true;
};

// The parse error of `e` with its place as line and column of `text`.
ParseError finish(const Input& in, const Error& e, std::string_view sourceName, std::u32string_view text);

// Runs `p` from the start of `text`: its value, or the error of its failure.
// A failed run is run once more, building message texts only at the place
// where the first run failed; only there can messages reach the final error,
// since a merge keeps the messages of the further place alone.
template <class P>
std::variant<ValueOf<P>, ParseError> run(const P& p, std::string_view sourceName, std::u32string_view text,
                                         RunOptions options = {}) {
  Pos failedAt;
  {
    Input in(text, options.remember, kNowhere);
    auto r = p(in, 0);
    if (r.ok) return std::move(*r.value);
    failedAt = r.error.pos;
  }
  Input in(text, options.remember, failedAt);
  auto r = p(in, 0);
  return finish(in, r.error, sourceName, text);
}

}  // namespace korvi::parsing
