// The combinator library on its own: outcomes, pending errors, merges,
// labels, positions and the display of errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/combinators.h"
#include "parser/run_parser.h"
#include "parser/whitespace.h"

namespace korvi::parsing {
namespace {

// Everything a run of `p` on `text` ends with, messages as displayed.
struct Seen {
  bool ok;
  bool consumed;
  // seen sets this to 0 on failure, so two failed outcomes compare equal whatever `next` held.
  Pos next;
  Pos errorAt;
  bool known;
  std::vector<ParseError::Item> messages;
  // The defaulted comparison lets a test compare a whole outcome in one EXPECT_EQ.
  bool operator==(const Seen&) const = default;
};

// Runs `p` twice on the same text. The first run, given kNowhere, only finds where the error
// falls. The second Input is given that position, and the messages of the second result are read
// back through messagesOf and shown as text.
template <class P>
Seen seen(const P& p, std::u32string_view text, bool remember = true) {
  Pos errorAt;
  {
    Input in(text, remember, kNowhere);
    errorAt = p(in, 0).error.pos;
  }
  Input in(text, remember, errorAt);
  auto r = p(in, 0);
  // `next` is only read on success.
  Seen s{r.ok, r.consumed, r.ok ? r.next : 0, r.error.pos, r.error.known, {}};
  for (const Message& m : in.messagesOf(r.error)) s.messages.push_back({m.kind, show(m.text)});
  return s;
}

using K = MessageKind;

// A bare braced list cannot be passed through EXPECT_EQ, so this turns it into a vector that can
// be compared with Seen::messages.
std::vector<ParseError::Item> items(std::initializer_list<ParseError::Item> list) { return list; }

TEST(Combinators, LiteralFailsAtItsStartAndConsumesWhenPartlyMatched) {
  auto let = literal(U"let");
  // On "lex" the parser reads two characters before the mismatch, so the failure counts as
  // consumed. The error is still placed at 0, where the literal began, and the unexpected text is
  // only the character that differed.
  EXPECT_EQ(seen(let, U"lex"), (Seen{false, true, 0, 0, true, items({{K::Expect, "\"let\""}, {K::SysUnexpect, "\"x\""}})}));
  EXPECT_EQ(seen(let, U"x"), (Seen{false, false, 0, 0, true, items({{K::Expect, "\"let\""}, {K::SysUnexpect, "\"x\""}})}));
  // When the input runs out, SysUnexpect is empty. display shows an empty SysUnexpect as the end
  // of input.
  EXPECT_EQ(seen(let, U"le"), (Seen{false, true, 0, 0, true, items({{K::Expect, "\"let\""}, {K::SysUnexpect, ""}})}));
  // A success with no pending message reports `known` as false.
  EXPECT_EQ(seen(let, U"lets"), (Seen{true, true, 3, 3, false, {}}));
}

TEST(Combinators, BacktrackingKeepsThePlaceOfTheError) {
  // attempt makes the consumed failure unconsumed, yet the error stays at 1, where "bc" was tried.
  auto p = attempt(sequence(character(U"a"), literal(U"bc")));
  Seen s = seen(p, U"abx");
  EXPECT_FALSE(s.consumed);
  EXPECT_EQ(s.errorAt, 1u);
}

TEST(Combinators, ChoiceMergesAtOnePlaceAndCommitsOnConsumption) {
  auto p = choice(character(U"a"), character(U"b"));
  // Both alternatives fail at 0 without consuming, so the messages of both are kept, in order.
  EXPECT_EQ(seen(p, U"c").messages,
            items({{K::Expect, "\"a\""}, {K::SysUnexpect, "\"c\""}, {K::Expect, "\"b\""}, {K::SysUnexpect, "\"c\""}}));
  // The first alternative consumed: the second, which would match, is not tried.
  auto q = choice(literal(U"ab"), literal(U"ac"));
  // literal "ab" reads the 'a' before failing on 'c'. That commits the choice, so the failure is
  // the result.
  EXPECT_FALSE(seen(q, U"ac").ok);
  // The further error wins whole.
  auto r = choice(attempt(literal(U"ab")), sequence(character(U"a"), literal(U"x")));
  // The attempted branch fails at 0 and the second at 1, after reading 'a'. Only the error at 1
  // remains.
  EXPECT_EQ(seen(r, U"ay").errorAt, 1u);
}

TEST(Combinators, SequenceDropsPendingErrorsOnceInputIsConsumed) {
  auto spaces = whiteSpace();
  // Nothing skipped: its "white space" joins the failure at the same place.
  EXPECT_EQ(seen(sequence(spaces, character(U"x")), U"y").messages,
            items({{K::Expect, "white space"}, {K::SysUnexpect, "\"y\""}, {K::Expect, "\"x\""}, {K::SysUnexpect, "\"y\""}}));
  // Here two spaces are skipped, so whiteSpace's earlier messages are gone. It still leaves
  // "space" pending at 2, which merges with the failure of 'x' there.
  EXPECT_EQ(seen(sequence(spaces, character(U"x")), U"  y").messages,
            items({{K::Expect, "space"}, {K::SysUnexpect, "\"y\""}, {K::Expect, "\"x\""}, {K::SysUnexpect, "\"y\""}}));
}

TEST(Combinators, LabelReplacesExpectationsOnlyWithoutConsumption) {
  // The Expect items of both alternatives become one "ab", while the two SysUnexpect items stay.
  auto named = label(choice(character(U"a"), character(U"b")), Text::verbatim(U"ab"));
  EXPECT_EQ(seen(named, U"c").messages,
            items({{K::Expect, "ab"}, {K::SysUnexpect, "\"c\""}, {K::SysUnexpect, "\"c\""}}));
  // An empty success with messages is relabelled; one without is left alone.
  auto emptyWithMessages = label(skipMany(character(U"a")), Text::verbatim(U"as"));
  // skipMany fails on 'b' without consuming and ends as an empty success that carries messages.
  // label rewrites that success's Expect.
  EXPECT_EQ(seen(emptyWithMessages, U"b").messages, items({{K::Expect, "as"}, {K::SysUnexpect, "\"b\""}}));
  auto emptyWithout = label(pure(Unit{}), Text::verbatim(U"nothing"));
  // pure leaves no error, and label adds none.
  EXPECT_FALSE(seen(emptyWithout, U"b").known);
  // A consumed failure keeps its messages.
  EXPECT_EQ(seen(label(literal(U"ab"), Text::verbatim(U"x")), U"ac").messages[0].text, "\"ab\"");
}

TEST(Combinators, RepetitionKeepsOnlyTheLastFailurePending) {
  auto as = skipMany(sequence(character(U"a"), skipMany(character(U"b"))));
  // The pending "b" of the earlier items is dropped: only the failed "a".
  EXPECT_EQ(seen(as, U"abac"), (Seen{true, true, 3, 3, true, items({{K::Expect, "\"a\""}, {K::SysUnexpect, "\"c\""}})}));
  // The second literal reads 'a' at 2 and fails on 'c'. This is a consumed failure, so skipMany
  // fails as a whole instead of stopping with a success.
  EXPECT_EQ(seen(skipMany(literal(U"ab")), U"abac").consumed, true);
  EXPECT_FALSE(seen(skipMany(literal(U"ab")), U"abac").ok);
}

TEST(Combinators, EndOfInputShowsTheCharacterLeft) {
  // endOfInput reports the leftover character as an Unexpect in character form, not as a
  // SysUnexpect.
  EXPECT_EQ(seen(endOfInput(), U")").messages, items({{K::Expect, "end of input"}, {K::Unexpect, "')'"}}));
  EXPECT_TRUE(seen(endOfInput(), U"").ok);
}

// The separated list against its recursive definition, on every short text
// over a few characters, with separators that may succeed without consuming.
TEST(Combinators, SeparatedListMatchesItsRecursiveDefinition) {
  // "ab" can fail after consuming, "c" cannot, and the attempted "xy" fails without consuming.
  auto item = choice(literal(U"ab"), character(U"c"), attempt(literal(U"xy")));
  // ",," can fail after consuming. The labelled skipMany can succeed without consuming anything.
  auto sep = choice(character(U" "), literal(U",,"), label(skipMany(character(U"_")), Text::verbatim(U"under")));
  Rule<int> recursive;
  // count = 1 + (after a separator: the rest, or 0), or 0 without one, so a trailing separator is
  // allowed.
  recursive.define(seq([](int n) { return n + 1; }, item,
                       choice(seq([](int n) { return n; }, sep, choice(refTo(recursive), pure(0))), pure(0))));
  auto looped = sepEndBy1(item, sep, MemoSlot{0});
  auto counted = [](auto list) {
    return map(list, [](const List<Unit>& l) {
      int n = 0;
      for (auto it = l.begin(); it != l.end(); ++it) ++n;
      return n;
    });
  };
  const std::u32string alphabet = U"abcxy ,_";
  std::vector<std::u32string> texts = {U""};
  // Builds every text of length 0 to 5 over the 8 characters: 1 + 8 + 64 + 512 + 4096 + 32768 =
  // 37449 texts. [from, to) marks the texts of the previous length.
  for (std::size_t from = 0, length = 0; length < 5; ++length) {
    std::size_t to = texts.size();
    for (std::size_t i = from; i < to; ++i)
      for (char32_t c : alphabet) texts.push_back(texts[i] + c);
    from = to;
  }
  auto count = [](const auto& p, std::u32string_view text) {
    Input in(text, true, kNowhere);
    auto r = p(in, 0);
    // -1 marks a failure, so only values and success are compared here.
    return r.ok ? *r.value : -1;
  };
  for (const auto& text : texts) {
    Seen expected = seen(recursive, text);
    // The outcome must match the recursive definition both with and without remembering.
    for (bool remember : {true, false}) ASSERT_EQ(seen(counted(looped), text, remember), expected);
    ASSERT_EQ(count(counted(looped), text), count(recursive, text));
  }
  // The items "ab", "c", "xy" and "ab", split by " ", "_" and ",,", give 4.
  EXPECT_EQ(count(counted(looped), U"ab c_xy,,ab"), 4);
}

TEST(Combinators, RememberedRepetitionMatchesTheForgetfulOne) {
  auto plain = skipMany(choice(character(U"a"), literal(U"bc")));
  auto remembered = skipMany(choice(character(U"a"), literal(U"bc")), MemoSlot{0});
  // Starting inside a run that was read before takes its rest from the memo.
  auto both = sequence(attempt(sequence(character(U"a"), remembered, character(U"!"))), remembered);
  auto bothPlain = sequence(attempt(sequence(character(U"a"), plain, character(U"!"))), plain);
  for (std::u32string text : {U"aaa", U"abcab", U"aabcb", U"a", U"", U"aa!a", U"abd"}) {
    EXPECT_EQ(seen(remembered, text), seen(plain, text));
    EXPECT_EQ(seen(both, text), seen(bothPlain, text));
  }
}

TEST(Combinators, PositionsCountTabStopsLinesAndCodePoints) {
  auto at = [](std::u32string_view text) {
    Input in(text, false, kNowhere);
    // finish turns an Error at the end of the text into a line and a column, both counted from 1.
    ParseError e = finish(in, Error{text.size(), false, nullptr}, "", text);
    return std::to_string(e.line) + ":" + std::to_string(e.column);
  };
  // Tab stops fall every 8 columns. A tab at column 1 moves to 9, and a tab after eight
  // characters, at column 9, moves to 17.
  EXPECT_EQ(at(U"\t"), "1:9");
  EXPECT_EQ(at(U"1234567\t"), "1:9");
  EXPECT_EQ(at(U"12345678\t"), "1:17");
  EXPECT_EQ(at(U"ab\ncd"), "2:3");
  // '\r' does not start a line by itself. In the next case '\r', '\v' and '\f' each move one
  // column.
  EXPECT_EQ(at(U"\r\n"), "2:1");
  EXPECT_EQ(at(U"\r\v\f"), "1:4");
  // A code point above U+FFFF counts as a single column.
  EXPECT_EQ(at(U"\U0001F600x"), "1:3");
}

TEST(Display, StringAndCharacterForms) {
  auto string = [](std::u32string_view s) { return show(Text::string(s)); };
  auto character = [](std::u32string_view s) { return show(Text::character(s)); };
  EXPECT_EQ(string(U"("), "\"(\"");
  // Backslash and double quote are escaped in string form. A single quote is escaped only in
  // character form.
  EXPECT_EQ(string(U"\\"), "\"\\\\\"");
  EXPECT_EQ(string(U"\""), "\"\\\"\"");
  EXPECT_EQ(string(U"'"), "\"'\"");
  EXPECT_EQ(character(U"'"), "'\\''");
  EXPECT_EQ(character(U"\""), "'\"'");
  // Non-ASCII code points print as decimal escapes: U+2192 as \8594 and U+00A7 as \167.
  EXPECT_EQ(string(U"\u2192"), "\"\\8594\"");
  EXPECT_EQ(string(U"\u00A7"), "\"\\167\"");
  EXPECT_EQ(string(U"\x7F"), "\"\\DEL\"");
  const char* controls[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "a",   "b",   "t",  "n",
                            "v",   "f",   "r",   "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                            "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  // Each code below 0x20 prints as a backslash and its name from the table, in both forms.
  for (char32_t c = 0; c < 0x20; ++c) {
    std::u32string one(1, c);
    EXPECT_EQ(string(one), std::string("\"\\") + controls[c] + "\"");
    EXPECT_EQ(character(one), std::string("'\\") + controls[c] + "'");
  }
  EXPECT_EQ(show(Text::verbatim(U"white space")), "white space");
}

TEST(Display, LinesOfAParseError) {
  using Item = ParseError::Item;
  // With no messages and no source name, only the position and a fixed text are printed.
  ParseError e;
  e.line = 3;
  e.column = 7;
  EXPECT_EQ(display(e), "(line 3, column 7):unknown parse error");
  e.sourceName = "prog";
  EXPECT_EQ(display(e), "\"prog\" (line 3, column 7):unknown parse error");
  e.sourceName.clear();
  // Sorted by kind, repeats and empty texts dropped, the last joined by "or".
  e.messages = {Item{K::Expect, "a"}, Item{K::SysUnexpect, "\"x\""}, Item{K::Plain, ""}, Item{K::Expect, "b"},
                Item{K::Expect, "a"}, Item{K::Expect, ""},          Item{K::Expect, "c"}};
  // Expect a, b, a, "", c becomes "a, b or c" once the repeat and the empty text are dropped. The
  // empty Plain item adds no line.
  EXPECT_EQ(display(e), "(line 3, column 7):\nunexpected \"x\"\nexpecting a, b or c");
  // An unexpected message hides the system-unexpected line.
  e.messages.push_back(Item{K::Unexpect, "'y'"});
  EXPECT_EQ(display(e), "(line 3, column 7):\nunexpected 'y'\nexpecting a, b or c");
  // The first system-unexpected text decides; empty is the end of input.
  e.messages = {Item{K::SysUnexpect, ""}, Item{K::SysUnexpect, "\"z\""}, Item{K::Plain, "m1"}, Item{K::Plain, "m2"}};
  // Plain m1 and m2 are joined by "or" on one line.
  EXPECT_EQ(display(e), "(line 3, column 7):\nunexpected end of input\nm1 or m2");
  // A line equal to an earlier one is dropped.
  e.messages = {Item{K::SysUnexpect, "\"q\""}, Item{K::Plain, "unexpected \"q\""}};
  // The Plain line would read the same as the unexpected line, so it appears only once.
  EXPECT_EQ(display(e), "(line 3, column 7):\nunexpected \"q\"");
}

}  // namespace
}  // namespace korvi::parsing
