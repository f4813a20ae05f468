// Program texts with the term they parse to, or their whole parse-error text.
#pragma once

#include <string>
#include <vector>

namespace korvi::examples {

struct Accepted {
  std::string text;
  std::string dump;  // of the parsed term, before operator conversion
};

struct Refused {
  std::string text;
  std::string error;  // the whole parse-error text
};

const std::vector<Accepted>& accepted();
const std::vector<Refused>& refused();

}  // namespace korvi::examples
