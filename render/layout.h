// The tree layout of a term: one box per node (render/bbox.h).
#pragma once

#include <string_view>

#include "render/bbox.h"
#include "terms/term.h"

namespace korvi {

// The width reserved for a label: 10 per character (code point) plus 30.
double varWidth(std::string_view label);

// The layout of a term of any depth.
BBox bbox(const Term& t);

}  // namespace korvi
