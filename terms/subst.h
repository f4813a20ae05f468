// Simultaneous substitution and free variables.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "terms/term.h"

namespace korvi {

// Names ordered by character code: std::string compares UTF-8 bytes, which
// orders by code point.
using Subst = std::map<Name, Term>;

// Replaces every free occurrence of a name of `m` in `t` by its term, all at
// once, renaming nothing. Subterms the map cannot reach are shared.
Term subs(const Subst& m, const Term& t);

// Free variables in the order of their first free occurrence, each once.
std::vector<Name> fv(const Term& t);

// Free variables of a map: its names in ascending order, then the other free
// variables of its terms, taken in the order of their names.
template <class V>
std::vector<Name> fv(const std::map<Name, V>& m) {
  std::vector<Name> out;
  for (const auto& entry : m) out.push_back(entry.first);
  for (const auto& entry : m) {
    for (Name& x : fv(entry.second)) {
      bool listed = false;
      for (const Name& y : out) listed = listed || y == x;
      if (!listed) out.push_back(std::move(x));
    }
  }
  return out;
}

}  // namespace korvi
