/*
 * Renders a finished ParseError as the text a user reads: an optional quoted source name, the line
 * and column, then up to four message lines. Messages are stably sorted by kind, so each kind
 * keeps its production order. listOf drops empty and repeated texts and joins the rest with commas
 * and a final "or". show quotes string and character texts, escaping the quote, the backslash,
 * control characters and non-ASCII code points.
 */
#include "parser/parse_error.h"

#include <algorithm>
#include <unordered_set>

#include "parser/code_points.h"

namespace korvi::parsing {

namespace {

// Indexed by code point 0 to 31; codes 7 to 13 use the C letter escapes.
const char* const kControlNames[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "a",
                                     "b",   "t",   "n",   "v",   "f",   "r",   "SO",  "SI",
                                     "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                     "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

// For example, a tab becomes \t, é (233) becomes \233, and the active quote or a backslash gets a
// leading backslash.
void escaped(std::string& out, char32_t c, char quote) {
  if (c == static_cast<char32_t>(quote) || c == U'\\') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (c >= 0x20 && c < 0x7F) {
    out += static_cast<char>(c);
  } else if (c < 0x20) {
    out += '\\';
    out += kControlNames[c];
  } else if (c == 0x7F) {
    out += "\\DEL";
  } else {
    out += '\\';
    out += std::to_string(static_cast<unsigned long>(c));
  }
}

// The texts of the messages of one kind, without empty ones and repeats,
// as "a", "a or b" or "a, b or c".
std::string listOf(const std::vector<ParseError::Item>& messages, MessageKind kind) {
  std::vector<const std::string*> texts;
  // The set views strings owned by `messages`, which outlive this call.
  std::unordered_set<std::string_view> seen;
  for (const auto& m : messages)
    if (m.kind == kind && !m.text.empty() && seen.insert(m.text).second) texts.push_back(&m.text);
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // With three texts a, b and c this gives "a, b or c".
    if (i > 0) out += i + 1 == texts.size() ? " or " : ", ";
    out += *texts[i];
  }
  return out;
}

std::string prefixed(const char* prefix, std::string list) {
  // An empty list stays empty, so no bare prefix is printed.
  return list.empty() ? list : prefix + list;
}

}  // namespace

std::string show(const Text& text) {
  if (text.form == TextForm::Verbatim) return encodeUtf8(text.chars);
  char quote = text.form == TextForm::String ? '"' : '\'';
  std::string out(1, quote);
  for (char32_t c : text.chars) escaped(out, c, quote);
  out += quote;
  return out;
}

std::string display(const ParseError& error) {
  std::string out;
  if (!error.sourceName.empty()) out += '"' + error.sourceName + "\" ";
  out += "(line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + "):";
  if (error.messages.empty()) return out + "unknown parse error";

  std::vector<ParseError::Item> sorted = error.messages;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.kind < b.kind; });
  auto first = [&](MessageKind k) {
    auto it = std::find_if(sorted.begin(), sorted.end(), [&](const auto& m) { return m.kind == k; });
    return it == sorted.end() ? nullptr : &*it;
  };
  std::string sysUnexpect;
  // The system line appears only when there is no Unexpect message; an empty text there stands for
  // the end of input.
  if (!first(MessageKind::Unexpect)) {
    if (const auto* m = first(MessageKind::SysUnexpect))
      sysUnexpect = "unexpected " + (m->text.empty() ? std::string("end of input") : m->text);
  }
  const std::string lines[] = {sysUnexpect,
                               prefixed("unexpected ", listOf(sorted, MessageKind::Unexpect)),
                               prefixed("expecting ", listOf(sorted, MessageKind::Expect)),
                               listOf(sorted, MessageKind::Plain)};
  for (std::size_t i = 0; i < 4; ++i) {
    // A line is skipped when it is empty or repeats an earlier line.
    if (lines[i].empty() || std::find(lines, lines + i, lines[i]) != lines + i) continue;
    out += '\n';
    out += lines[i];
  }
  return out;
}

}  // namespace korvi::parsing
