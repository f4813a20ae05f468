// Expected cairo calls written out as data, in the lines CairoTrace records.
// The shorthands only group lines; every number is written by hand.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace korvi::test {

using Calls = std::vector<std::string>;

inline constexpr const char* black = "0 0 0";
inline constexpr const char* red = "1 0 0";
inline constexpr const char* green = "0 1 0";
inline constexpr const char* blue = "0 0 1";
inline constexpr const char* magenta = "1 0 1";

inline Calls calls(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// A straight line from one point to another, each given as "x y".
inline Calls edge(const char* colour, const char* from, const char* to) {
  return {std::string("set-source-rgb ") + colour, std::string("move-to ") + from,
          std::string("line-to ") + to, "stroke"};
}

// A label: its white box "x y width height", then the text from "x y".
inline Calls label(const char* text, const char* colour, const char* box, const char* textAt) {
  return {std::string("text-extents ") + text, "set-source-rgb 1 1 1", std::string("rectangle ") + box,
          "fill", std::string("set-source-rgb ") + colour, std::string("move-to ") + textAt,
          std::string("show-text ") + text};
}

}  // namespace korvi::test
