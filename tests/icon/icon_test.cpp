/*
 * Checks the program's built-in icon, an XPM image held as C strings in `iconDesc`, both as
 * GdkPixbuf decodes it and as raw text. The image tests load it with gdk_pixbuf_new_from_xpm_data
 * and check its size, alpha and pixel colours. The row tests read the header, the colour lines and
 * the pixel rows directly. The last test starts GTK, calls installDefaultIcon and reads back the
 * default window icon list. `side` and `colours` tie the pixel checks to the header numbers that
 * the row tests parse.
 */
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/icon.h"

namespace korvi {
namespace {

// `side` is the width and height in the XPM header "40 40 566 2", and `colours` is its colour
// count, which includes the transparent None entry.
constexpr int side = 40;
constexpr std::size_t colours = 566;
// In the XPM layout, row 0 is the header and one line per colour follows it, so pixel rows start
// at index 1 + 566 = 567.
constexpr std::size_t firstPixelRow = 1 + colours;

// unique_ptr calls this instead of delete, so the pixbuf's GObject reference is dropped when a
// Pixbuf goes out of scope.
struct PixbufDeleter {
  void operator()(GdkPixbuf* p) const { g_object_unref(p); }
};
using Pixbuf = std::unique_ptr<GdkPixbuf, PixbufDeleter>;

Pixbuf loadIcon() {
  // A null result means the data did not decode, which is why each image test asserts non-null
  // before using the pixbuf.
  return Pixbuf(gdk_pixbuf_new_from_xpm_data(const_cast<const char**>(iconDesc)));
}

using Rgba = std::array<std::uint8_t, 4>;

// Finds pixel (x, y) using the pixbuf's row stride, which may be larger than width × channels, and
// reads four bytes. It therefore relies on the RGBA layout checked in
// ReadsAsFortyByFortyWithAlpha.
Rgba pixelAt(GdkPixbuf* p, int x, int y) {
  const guchar* px = gdk_pixbuf_get_pixels(p) + y * gdk_pixbuf_get_rowstride(p) +
                     x * gdk_pixbuf_get_n_channels(p);
  return {px[0], px[1], px[2], px[3]};
}

TEST(IconImage, ReadsAsFortyByFortyWithAlpha) {
  Pixbuf icon = loadIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(gdk_pixbuf_get_width(icon.get()), side);
  EXPECT_EQ(gdk_pixbuf_get_height(icon.get()), side);
  EXPECT_TRUE(gdk_pixbuf_get_has_alpha(icon.get()));
  // pixelAt reads four bytes per pixel, so it depends on these four channels.
  EXPECT_EQ(gdk_pixbuf_get_n_channels(icon.get()), 4);
}

TEST(IconImage, HasDistinctColoursAndATransparentRim) {
  Pixbuf icon = loadIcon();
  ASSERT_NE(icon, nullptr);
  // A set, so each opaque colour counts once however many pixels use it.
  std::set<Rgba> opaque;
  int transparent = 0;
  std::vector<int> transparentInRow(side, 0);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      Rgba c = pixelAt(icon.get(), x, y);
      if (c[3] == 0) {
        ++transparent;
        ++transparentInRow[y];
      } else {
        // Only full transparency (the None entry) or full opacity may appear, with no partial
        // alpha.
        EXPECT_EQ(c[3], 255) << x << "," << y;
        opaque.insert(c);
      }
    }
  }
  // Each declared colour must show up: the 565 distinct opaque RGBA values plus the transparent
  // entry make the 566 in the header.
  EXPECT_EQ(opaque.size() + 1, colours);
  EXPECT_EQ(transparent, 320);
  // The first and last rows each have 30 clear pixels. Rows 15 to 24, the middle ten, have none.
  EXPECT_EQ(transparentInRow.front(), 30);
  EXPECT_EQ(transparentInRow.back(), 30);
  for (int y = 15; y < 25; ++y) EXPECT_EQ(transparentInRow[y], 0) << "row " << y + 1;
  // The lambda's white is drawn.
  EXPECT_TRUE(opaque.count({255, 255, 255, 255}));
}

TEST(IconRows, HeaderRowCountAndTerminator) {
  // The XPM header gives width, height, number of colours and characters per pixel.
  EXPECT_STREQ(iconDesc[0], "40 40 566 2");
  // The array ends with a null pointer at index iconRows. HeaderAnnouncesTheRowsThatFollow relies
  // on it to find the end.
  EXPECT_EQ(iconDesc[iconRows], nullptr);
  for (std::size_t i = 0; i < iconRows; ++i) ASSERT_NE(iconDesc[i], nullptr) << i;
}

// Keys: two symbols, the first varying fastest; the first 92 end in a blank.
TEST(IconRows, ColourLinesFollowTheKeyScheme) {
  // Colour 0 has the key of two blanks, so clear pixels in the pixel rows appear as "  ".
  EXPECT_STREQ(iconDesc[1], "  c None");
  std::set<std::string> keys;
  std::set<std::string> values;
  for (std::size_t k = 0; k < colours; ++k) {
    std::string_view line = iconDesc[1 + k];
    std::string key(line.substr(0, 2));
    keys.insert(key);
    std::string_view rest = line.substr(2);
    // Keys 0 to 90 have "c " directly after the key. Key 91 has one more blank before "c", as
    // every key from 92 on does.
    if (k < 92) {
      EXPECT_EQ(key[1], ' ') << line;
      EXPECT_EQ(rest.substr(0, k == 91 ? 3 : 2), k == 91 ? " c " : "c ") << line;
    } else {
      EXPECT_NE(key[1], ' ') << line;
      EXPECT_EQ(rest.substr(0, 3), " c ") << line;
    }
    // The value is whatever follows the first "c ". For k == 0 that is "None", which is why the
    // hex checks below skip it.
    std::string_view value = rest.substr(rest.find("c ") + 2);
    if (k == 0) continue;
    ASSERT_EQ(value.size(), 7u) << line;
    EXPECT_EQ(value[0], '#');
    // Only upper-case hexadecimal digits are accepted.
    for (char ch : value.substr(1)) EXPECT_TRUE(std::isdigit(ch) || (ch >= 'A' && ch <= 'F')) << line;
    values.insert(std::string(value));
  }
  EXPECT_EQ(keys.size(), colours);
  // All 565 hex values differ, so no two keys share a colour.
  EXPECT_EQ(values.size(), colours - 1) << "opaque colours repeat or None occurs twice";
  EXPECT_EQ(std::string_view(iconDesc[1 + 91]).substr(0, 2), "` ");
  // Entry 192 is the white that IconImage finds among the opaque pixels.
  EXPECT_EQ(std::string_view(iconDesc[1 + 192]), "*+ c #FFFFFF");
}

TEST(IconRows, PixelRowsUseEveryKeyAndKeepTheirBlanks) {
  std::set<std::string> used;
  for (std::size_t r = firstPixelRow; r < iconRows; ++r) {
    std::string_view row = iconDesc[r];
    // Each row holds 40 pixels × 2 characters = 80.
    ASSERT_EQ(row.size(), 80u) << "row " << r;
    for (std::size_t i = 0; i < row.size(); i += 2) used.insert(std::string(row.substr(i, 2)));
  }
  // Each of the 566 keys is drawn at least once.
  EXPECT_EQ(used.size(), colours);
  // The first and the last row: 15 transparent pixels, 10 coloured, 15 transparent.
  const std::string clear(30, ' ');
  for (std::size_t r : {firstPixelRow, iconRows - 1}) {
    std::string_view row = iconDesc[r];
    EXPECT_EQ(row.substr(0, 30), clear) << "row " << r;
    EXPECT_EQ(row.substr(50), clear) << "row " << r;
    // Characters 30 to 49 hold the ten middle pixels, and none of them may be the blank
    // transparent key.
    for (std::size_t i = 30; i < 50; i += 2) EXPECT_NE(row.substr(i, 2), "  ") << "row " << r;
  }
}

// The rows as a reader of the data finds them: up to the null pointer, as
// many colour lines and pixel rows as the header announces.
TEST(IconRows, HeaderAnnouncesTheRowsThatFollow) {
  std::size_t rows = 0;
  while (iconDesc[rows]) ++rows;
  // 607 = 1 header + 566 colour lines + 40 pixel rows.
  EXPECT_EQ(rows, 607u);
  int width = 0, height = 0, colourCount = 0, perPixel = 0;
  // Takes the numbers from the header itself, as any reader of the data would, rather than from
  // the constants above.
  ASSERT_EQ(std::sscanf(iconDesc[0], "%d %d %d %d", &width, &height, &colourCount, &perPixel), 4);
  EXPECT_EQ(rows, 1 + static_cast<std::size_t>(colourCount) + static_cast<std::size_t>(height));
  for (std::size_t r = 1 + colourCount; r < rows; ++r)
    EXPECT_EQ(std::string_view(iconDesc[r]).size(), static_cast<std::size_t>(width * perPixel)) << "row " << r;
  for (int k = 0; k < colourCount; ++k)
    EXPECT_NE(std::string_view(iconDesc[1 + k]).find(" c "), std::string_view::npos) << "colour line " << k;
}

TEST(IconInstall, BecomesTheDefaultIconOfWindows) {
  // gtk_init_check returns false instead of exiting when it cannot open a display, so the test
  // fails with this message.
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs an X display (scripts/test.sh runs one)";
  installDefaultIcon();
  GList* icons = gtk_window_get_default_icon_list();
  // installDefaultIcon must leave exactly one default icon.
  ASSERT_EQ(g_list_length(icons), 1u);
  auto* icon = static_cast<GdkPixbuf*>(icons->data);
  EXPECT_EQ(gdk_pixbuf_get_width(icon), side);
  EXPECT_EQ(gdk_pixbuf_get_height(icon), side);
  // Only the list is freed here. gtk_window_get_default_icon_list returns a new list, but its
  // pixbufs belong to GTK.
  g_list_free(icons);
}

}  // namespace
}  // namespace korvi
