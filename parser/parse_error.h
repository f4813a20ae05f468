// Parse errors: their messages, the display forms of characters and texts,
// and the parse-error text the user reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvi::parsing {

// In their sort order in the parse-error text.
enum class MessageKind : std::uint8_t { SysUnexpect, Unexpect, Expect, Plain };

// How the characters of a message are shown: as they are, between double
// quotes with escapes (string form) or between single quotes (character form).
enum class TextForm : std::uint8_t { Verbatim, String, Character };

// A message text: code points that live as long as the run (literals of the
// grammar or characters of the input), and the form to show them in.
struct Text {
  TextForm form = TextForm::Verbatim;
  std::u32string_view chars;

  static Text verbatim(std::u32string_view s) { return {TextForm::Verbatim, s}; }
  static Text string(std::u32string_view s) { return {TextForm::String, s}; }
  static Text character(std::u32string_view c) { return {TextForm::Character, c}; }
};

struct Message {
  MessageKind kind;
  Text text;
};

// UTF-8 display of a message text.
std::string show(const Text& text);

// A finished parse error, independent of the run that produced it.
struct ParseError {
  std::string sourceName;
  long line = 1;
  long column = 1;
  struct Item {
    MessageKind kind;
    std::string text;  // already in its display form
    bool operator==(const Item&) const = default;
  };
  std::vector<Item> messages;  // in the order they were produced and merged
};

// The parse-error text: position, then up to four lines of messages.
std::string display(const ParseError& error);

}  // namespace korvi::parsing
