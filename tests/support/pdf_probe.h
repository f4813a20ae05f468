// Looks into PDF files written by the export: the page size from the file,
// and the page's ink and text through poppler's command-line tools.
#pragma once

#include <optional>
#include <string>

namespace korvi::test {

struct PageSize {
  double width;
  double height;
};

// The MediaBox of the file's only page, in points.
std::optional<PageSize> pageSize(const std::string& pdf);

// The bounds of the non-white pixels of the page rendered at 72 dpi, so that
// one pixel is one point.
struct Ink {
  int width = 0;  // of the rendered page
  int height = 0;
  int pixels = 0;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
std::optional<Ink> pageInk(const std::string& pdf);

// The text on the page.
std::string pageText(const std::string& pdf);

}  // namespace korvi::test
