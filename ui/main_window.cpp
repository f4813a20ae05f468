/*
 * Builds the main window's widget tree into a MainWindow record of widget pointers, so that other
 * code can connect signals to them. buildWidgets packs a toolbar and then nested paneds into one
 * vertical box. The outer paned splits the syntax pane from an inner paned. The inner paned splits
 * the editor paned from the tree pane, and the editor paned stacks the program pane over the
 * execution pane. The paneds must exist before the panes packed into them, so the order of steps
 * in buildWidgets matters. Nothing is shown here.
 */
#include "ui/main_window.h"

#include <string>

#include "ui/texts.h"

namespace korvi {

namespace {

GtkWidget* newVBox() { return gtk_vbox_new(FALSE, 0); }
GtkWidget* newHBox() { return gtk_hbox_new(FALSE, 0); }

void packStart(GtkWidget* box, GtkWidget* child, gboolean expand, gboolean fill, guint padding) {
  gtk_box_pack_start(GTK_BOX(box), child, expand, fill, padding);
}

void packEnd(GtkWidget* box, GtkWidget* child, gboolean expand, gboolean fill, guint padding) {
  gtk_box_pack_end(GTK_BOX(box), child, expand, fill, padding);
}

GtkWidget* leftLabel(const char* text) {
  GtkWidget* label = gtk_label_new(text);
  gtk_misc_set_alignment(GTK_MISC(label), 0.0f, 0.5f);
  return label;
}

GtkWidget* scrolled(GtkWidget* child) {
  GtkWidget* window = gtk_scrolled_window_new(nullptr, nullptr);
  // Scrollbars appear, in either direction, only when the child is larger than the window.
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(window), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_AUTOMATIC);
  gtk_container_add(GTK_CONTAINER(window), child);
  return window;
}

void setFont(GtkWidget* widget, const char* font) {
  PangoFontDescription* description = pango_font_description_from_string(font);
  // The description is freed at once, since the call does not keep it.
  gtk_widget_modify_font(widget, description);
  pango_font_description_free(description);
}

void buildToolbar(MainWindow& w) {
  w.toolbar = gtk_toolbar_new();
  gtk_toolbar_set_style(GTK_TOOLBAR(w.toolbar), GTK_TOOLBAR_ICONS);
  w.openToolButton = gtk_tool_button_new_from_stock(GTK_STOCK_OPEN);
  w.saveToolButton = gtk_tool_button_new_from_stock(GTK_STOCK_SAVE);
  w.aboutToolButton = gtk_tool_button_new_from_stock(GTK_STOCK_ABOUT);
  // Positions 0, 1 and 2 put open, save and about from left to right.
  gtk_toolbar_insert(GTK_TOOLBAR(w.toolbar), w.openToolButton, 0);
  gtk_toolbar_insert(GTK_TOOLBAR(w.toolbar), w.saveToolButton, 1);
  gtk_toolbar_insert(GTK_TOOLBAR(w.toolbar), w.aboutToolButton, 2);
  packStart(w.mainBox, w.toolbar, FALSE, FALSE, 5);
}

void buildPaneds(MainWindow& w) {
  w.outerPaned = gtk_hpaned_new();
  w.innerPaned = gtk_hpaned_new();
  w.editorPaned = gtk_vpaned_new();
  packStart(w.mainBox, w.outerPaned, TRUE, TRUE, 5);
  // The inner paned takes no extra width when the window grows (resize FALSE), so the syntax pane
  // does; both sides may shrink below their requests.
  gtk_paned_pack2(GTK_PANED(w.outerPaned), w.innerPaned, FALSE, TRUE);
  gtk_paned_pack1(GTK_PANED(w.innerPaned), w.editorPaned, TRUE, TRUE);
}

// Fills `pane` with a title and, below it, a scrolled text view in `font`;
// sets `view` and `buffer` to the view and its buffer.
void titledTextView(GtkWidget*& pane, const char* title, const char* font, GtkWidget*& view,
                    GtkTextBuffer*& buffer) {
  pane = newVBox();
  packStart(pane, leftLabel(title), FALSE, FALSE, 5);
  view = gtk_text_view_new();
  buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
  setFont(view, font);
  packStart(pane, scrolled(view), TRUE, TRUE, 0);
}

void buildSyntaxPane(MainWindow& w) {
  titledTextView(w.syntaxPane, syntaxTitle, "monospace 10", w.syntaxView, w.syntaxBuffer);
  // The explicit length means bnfDesc needs no terminating NUL.
  gtk_text_buffer_set_text(w.syntaxBuffer, bnfDesc.data(), static_cast<gint>(bnfDesc.size()));
  gtk_text_view_set_editable(GTK_TEXT_VIEW(w.syntaxView), FALSE);
  gtk_paned_pack1(GTK_PANED(w.outerPaned), w.syntaxPane, TRUE, TRUE);
}

void buildProgramPane(MainWindow& w) {
  titledTextView(w.programPane, programTitle, "monospace 12", w.programView, w.programBuffer);
  w.loadRow = newHBox();
  packStart(w.loadRow, gtk_label_new(maxStepLabel), FALSE, FALSE, 5);
  // Ranges from 0 to 1,000,000 in steps of 10, starting at 2000.
  w.maxStepSpin = gtk_spin_button_new_with_range(0.0, 1000000.0, 10.0);
  gtk_spin_button_set_value(GTK_SPIN_BUTTON(w.maxStepSpin), 2000.0);
  packStart(w.loadRow, w.maxStepSpin, FALSE, FALSE, 5);
  w.loadSeqButton = gtk_button_new_with_label(loadSeqText);
  // packEnd fills from the right, so the loadSeq button ends up rightmost with the loadPar button
  // to its left.
  packEnd(w.loadRow, w.loadSeqButton, FALSE, FALSE, 0);
  w.loadParButton = gtk_button_new_with_label(loadParText);
  packEnd(w.loadRow, w.loadParButton, FALSE, FALSE, 0);
  packStart(w.programPane, w.loadRow, FALSE, FALSE, 5);
  // Resize TRUE and shrink FALSE: the program pane takes any extra height and cannot be dragged
  // below its requested size.
  gtk_paned_pack1(GTK_PANED(w.editorPaned), w.programPane, TRUE, FALSE);
}

void buildControlRow(MainWindow& w) {
  w.controlRow = newHBox();
  w.showTreeToggle = gtk_toggle_button_new_with_label(showTreeText);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w.showTreeToggle), TRUE);
  // Packed from the right in this order, the row reads from left to right: BNF toggle, run back,
  // step back, step forward, run forward, tree toggle.
  packEnd(w.controlRow, w.showTreeToggle, FALSE, FALSE, 0);
  w.runForwardButton = gtk_button_new_with_label(runForwardText);
  packEnd(w.controlRow, w.runForwardButton, FALSE, FALSE, 0);
  w.stepForwardButton = gtk_button_new_with_label(stepForwardText);
  packEnd(w.controlRow, w.stepForwardButton, FALSE, FALSE, 0);
  w.stepBackButton = gtk_button_new_with_label(stepBackText);
  packEnd(w.controlRow, w.stepBackButton, FALSE, FALSE, 0);
  w.runBackButton = gtk_button_new_with_label(runBackText);
  packEnd(w.controlRow, w.runBackButton, FALSE, FALSE, 0);
  w.showBnfToggle = gtk_toggle_button_new_with_label(showBnfText);
  // The tree toggle starts on; this one starts off.
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(w.showBnfToggle), FALSE);
  packStart(w.controlRow, w.showBnfToggle, FALSE, FALSE, 5);
}

void buildExecutionPane(MainWindow& w) {
  w.executionPane = newVBox();
  w.executionHeader = newHBox();
  packStart(w.executionHeader, leftLabel(executionTitle), FALSE, FALSE, 5);
  // Empty until a state is shown; updateGUI then sets it to the step text.
  w.stepLabel = gtk_label_new("");
  packStart(w.executionHeader, w.stepLabel, FALSE, FALSE, 5);
  packStart(w.executionPane, w.executionHeader, FALSE, FALSE, 5);
  w.executionView = gtk_text_view_new();
  w.executionBuffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(w.executionView));
  // Breaks lines at words, or between characters where a word does not fit, so long terms wrap
  // instead of widening the view.
  gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(w.executionView), GTK_WRAP_WORD_CHAR);
  gtk_text_view_set_editable(GTK_TEXT_VIEW(w.executionView), FALSE);
  // A minimum height of 30 pixels at any width, which keeps some execution text visible because
  // this pane cannot shrink.
  gtk_widget_set_size_request(w.executionView, -1, 30);
  setFont(w.executionView, "monospace 12");
  packStart(w.executionPane, scrolled(w.executionView), TRUE, TRUE, 0);
  buildControlRow(w);
  packStart(w.executionPane, w.controlRow, FALSE, FALSE, 0);
  // Neither resizing nor shrinking, so the execution pane keeps its requested height while the
  // program pane above absorbs changes.
  gtk_paned_pack2(GTK_PANED(w.editorPaned), w.executionPane, FALSE, FALSE);
}

void setUpCanvas(GtkWidget* canvas) {
  // Focusable, so that keyboard events can reach it.
  g_object_set(canvas, "can_focus", TRUE, nullptr);
  setFont(canvas, "sans-serif 12");
  // Full white in 16-bit channels; allocating it in the system colormap gives it a pixel value
  // before it becomes the background.
  GdkColor white = {0, 65535, 65535, 65535};
  gdk_colormap_alloc_color(gdk_colormap_get_system(), &white, FALSE, TRUE);
  gtk_widget_modify_bg(canvas, GTK_STATE_NORMAL, &white);
  // Every event type is enabled, so button, motion, scroll and key events reach the canvas's
  // handlers.
  gtk_widget_add_events(canvas, GDK_ALL_EVENTS_MASK);
}

void buildTreePane(MainWindow& w) {
  w.treePane = newVBox();
  gtk_paned_pack2(GTK_PANED(w.innerPaned), w.treePane, TRUE, TRUE);
  packStart(w.treePane, leftLabel(treeTitle), FALSE, FALSE, 5);
  w.canvas = gtk_drawing_area_new();
  setUpCanvas(w.canvas);
  packStart(w.treePane, w.canvas, TRUE, TRUE, 0);
  w.mouseHelpLabel = gtk_label_new(mouseHelp);
  w.wheelHelpLabel = gtk_label_new(wheelHelp);
  packStart(w.treePane, w.mouseHelpLabel, FALSE, FALSE, 5);
  packStart(w.treePane, w.wheelHelpLabel, FALSE, FALSE, 5);
  w.exportPdfButton = gtk_button_new_with_label(exportPdfText);
  packStart(w.treePane, w.exportPdfButton, FALSE, FALSE, 0);
}

}  // namespace

GtkWidget* newMainWindow() {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), windowTitle);
  g_object_set(window, "default-width", 620, nullptr);
  g_object_set(window, "default-height", 600, nullptr);
  return window;
}

MainWindow buildWidgets(GtkWidget* window) {
  // Value-initialised, so every pointer is null until its builder sets it.
  MainWindow w{};
  w.mainWindow = window;
  w.mainBox = newVBox();
  gtk_container_add(GTK_CONTAINER(window), w.mainBox);
  buildToolbar(w);
  buildPaneds(w);
  buildSyntaxPane(w);
  buildProgramPane(w);
  buildExecutionPane(w);
  buildTreePane(w);
  return w;
}

}  // namespace korvi
