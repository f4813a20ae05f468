// The tree of a term as a one-page PDF file.
#pragma once

#include <string>

#include "render/bbox.h"
#include "terms/term.h"

namespace korvi {

// Draws `t` at zoom 1, shifted by `offset` points, on a page the size of its
// layout box. False if the file could not be written (see saveFile).
bool writeTreePdf(const std::string& path, const Term& t, Point offset);

}  // namespace korvi
