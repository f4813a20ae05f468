/*
 * Reads exported PDFs back for tests. pageSize scans the file's raw bytes for a single MediaBox.
 * pageInk and pageText run poppler's pdftoppm and pdftotext on the file, read the output those
 * tools write beside it, and then delete that output.
 */
#include "tests/support/pdf_probe.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include <glib.h>
#include <glib/gstdio.h>

namespace korvi::test {

namespace {

std::optional<std::string> contents(const std::string& path) {
  gchar* bytes = nullptr;
  gsize length = 0;
  // g_file_get_contents hands back a buffer that has to be released with g_free, so it is copied
  // into a std::string with its exact length before that buffer is freed.
  if (!g_file_get_contents(path.c_str(), &bytes, &length, nullptr)) return std::nullopt;
  std::string copy(bytes, length);
  g_free(bytes);
  return copy;
}

bool runTool(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  gint status = 0;
  // G_SPAWN_SEARCH_PATH looks the tool up on PATH; a failure to spawn and a non-zero exit status
  // both give false.
  if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                    nullptr, &status, nullptr))
    return false;
  return g_spawn_check_wait_status(status, nullptr);
}

// A binary PPM (P6) with 8-bit samples, as pdftoppm writes it.
std::optional<Ink> inkOfPpm(const std::string& ppm) {
  std::istringstream in(ppm);
  std::string magic;
  int width = 0, height = 0, maxval = 0;
  in >> magic >> width >> height >> maxval;
  // Reads the one whitespace byte that ends the header; without it, tellg would point one byte
  // early and every pixel would be shifted.
  in.get();
  if (magic != "P6" || maxval != 255 || width <= 0 || height <= 0) return std::nullopt;
  auto start = static_cast<std::size_t>(in.tellg());
  // The data must hold three bytes per pixel; for example, a 612 by 792 page needs 1454112 bytes
  // after the header.
  if (ppm.size() < start + static_cast<std::size_t>(width) * height * 3) return std::nullopt;
  // The bounds start inverted (left = width, top = height, right = -1, bottom = -1), so the first
  // inked pixel sets all four; a blank page keeps them that way and has zero pixels.
  Ink ink{width, height, 0, width, height, -1, -1};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const char* p = ppm.data() + start + (static_cast<std::size_t>(y) * width + x) * 3;
      // A pixel counts as paper only when all three channels are above 250; anything darker in any
      // channel counts as ink.
      if (static_cast<unsigned char>(p[0]) > 250 && static_cast<unsigned char>(p[1]) > 250 &&
          static_cast<unsigned char>(p[2]) > 250)
        continue;
      ++ink.pixels;
      ink.left = std::min(ink.left, x);
      ink.top = std::min(ink.top, y);
      ink.right = std::max(ink.right, x);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

}  // namespace

std::optional<PageSize> pageSize(const std::string& pdf) {
  std::optional<std::string> bytes = contents(pdf);
  if (!bytes) return std::nullopt;
  std::size_t at = bytes->find("/MediaBox");
  // No answer is given when there is no MediaBox or when a second one follows the first, so only a
  // file with exactly one is measured.
  if (at == std::string::npos || bytes->find("/MediaBox", at + 1) != std::string::npos)
    return std::nullopt;
  std::istringstream box(bytes->substr(bytes->find('[', at) + 1, 100));
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (!(box >> x0 >> y0 >> x1 >> y1)) return std::nullopt;
  // For example, [0 0 595 842] gives 595 by 842 points.
  return PageSize{x1 - x0, y1 - y0};
}

std::optional<Ink> pageInk(const std::string& pdf) {
  std::string prefix = pdf + ".render";
  // -singlefile makes pdftoppm write exactly prefix.ppm with no page-number suffix, which is the
  // name read back on the next line.
  if (!runTool({"pdftoppm", "-r", "72", "-singlefile", pdf, prefix})) return std::nullopt;
  std::optional<std::string> ppm = contents(prefix + ".ppm");
  g_unlink((prefix + ".ppm").c_str());
  return ppm ? inkOfPpm(*ppm) : std::nullopt;
}

std::string pageText(const std::string& pdf) {
  std::string out = pdf + ".txt";
  if (!runTool({"pdftotext", pdf, out})) return "<pdftotext failed>";
  std::string text = contents(out).value_or("");
  g_unlink(out.c_str());
  return text;
}

}  // namespace korvi::test
