#include "ui/tree_pdf.h"

#include <cairo-pdf.h>

#include "render/draw.h"
#include "ui/save_file.h"

namespace korvi {

namespace {

cairo_status_t writeChunk(void* stream, const unsigned char* data, unsigned int length) {
  return g_output_stream_write_all(static_cast<GOutputStream*>(stream), data, length, nullptr,
                                   nullptr, nullptr)
             ? CAIRO_STATUS_SUCCESS
             : CAIRO_STATUS_WRITE_ERROR;
}

// A white page, as viewers show it anyway. Painted first, it also keeps
// cairo's PDF writer linear: it merges the area of every later drawing
// operation into the area drawn so far, which stays one rectangle once the
// whole page is covered, but grows by a band per node of a tall tree, which
// made exporting a tree thousands of levels deep take minutes.
void paintPageWhite(cairo_t* cr) {
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  cairo_paint(cr);
}

// Draws the page into `out`; false if drawing or any write failed.
bool drawTreePdf(GOutputStream* out, const Term& t, Point offset) {
  BBox box = bbox(t);
  cairo_surface_t* page =
      cairo_pdf_surface_create_for_stream(writeChunk, out, bbwidth(box), bbheight(box));
  cairo_t* cr = cairo_create(page);
  paintPageWhite(cr);
  renderTerm(cr, t, 1.0, offset);
  bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  // Finishing writes the rest of the file; its status tells whether all of it went out.
  cairo_surface_finish(page);
  bool written = cairo_surface_status(page) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(page);
  return drawn && written;
}

}  // namespace

bool writeTreePdf(const std::string& path, const Term& t, Point offset) {
  return saveFile(path, [&](GOutputStream* out) { return drawTreePdf(out, t, offset); });
}

}  // namespace korvi
