/*
 * Turns a parse outcome, which holds either a Term or an error string, into text or a term that
 * tests can compare; when the other alternative turns up, each helper puts it into a message that
 * a failing expectation shows.
 */
#include "tests/support/parse_outcome.h"

#include <gtest/gtest.h>

#include "tests/support/dump.h"

namespace korvi::test {

std::string outcomeOf(const ParseOutcome& outcome) {
  if (const Term* t = std::get_if<Term>(&outcome)) return dump(*t);
  return "error:\n" + std::get<std::string>(outcome);
}

std::string errorOf(std::string_view text) {
  ParseOutcome outcome = parseProgram(text);
  if (const std::string* e = std::get_if<std::string>(&outcome)) return *e;
  return "accepted: " + dump(std::get<Term>(outcome));
}

Term parsed(std::string_view text) {
  ParseOutcome outcome = parseProgram(text);
  if (const Term* t = std::get_if<Term>(&outcome)) return *t;
  // Only the first 300 characters of the error go into the failure message, so a long parse error
  // does not flood the log.
  ADD_FAILURE() << std::get<std::string>(outcome).substr(0, 300);
  return Var("?");
}

}  // namespace korvi::test
