// The widget tree as start-up builds it: kinds, texts, packing, settings,
// initial states and the order of the signal connections.
#include <map>
#include <string>
#include <vector>

#include "ui/canvas_events.h"
#include "ui/control_handlers.h"
#include "ui/texts.h"
#include "window_fixture.h"

namespace korvi::test {
namespace {

using Rows = std::vector<std::string>;

// Describes the window's widget tree as short text rows, so that one string comparison can check a
// whole container.
class WindowTreeTest : public WindowTest {
 protected:
  // A name for each widget: its field name, or its kind and text.
  std::string nameOf(GtkWidget* widget) const {
    const MainWindow& m = w();
    // Fields of MainWindow get their own names; any other widget is described by its kind and
    // visible text.
    const std::map<GtkWidget*, std::string> named{
        {m.toolbar, "toolbar"},           {m.outerPaned, "outerPaned"},
        {m.innerPaned, "innerPaned"},     {m.editorPaned, "editorPaned"},
        {m.syntaxPane, "syntaxPane"},     {m.programPane, "programPane"},
        {m.loadRow, "loadRow"},           {m.maxStepSpin, "maxStepSpin"},
        {m.executionPane, "executionPane"}, {m.executionHeader, "executionHeader"},
        {m.stepLabel, "stepLabel"},       {m.controlRow, "controlRow"},
        {m.treePane, "treePane"},         {m.canvas, "canvas"},
        {m.syntaxView, "syntaxView"},     {m.programView, "programView"},
        {m.executionView, "executionView"}};
    if (auto it = named.find(widget); it != named.end()) return it->second;
    // Toggles are tested before plain buttons, because a toggle button also passes GTK_IS_BUTTON.
    if (GTK_IS_TOGGLE_BUTTON(widget))
      return std::string("toggle '") + gtk_button_get_label(GTK_BUTTON(widget)) + "'";
    if (GTK_IS_BUTTON(widget))
      return std::string("button '") + gtk_button_get_label(GTK_BUTTON(widget)) + "'";
    if (GTK_IS_LABEL(widget)) {
      gfloat x = 0;
      gfloat y = 0;
      gtk_misc_get_alignment(GTK_MISC(widget), &x, &y);
      // " left" is added only for the alignment (0, 0.5), meaning left and vertically centred; any
      // other alignment gets no suffix.
      return std::string("label '") + labelText(widget) + "'" + (x == 0.0f && y == 0.5f ? " left" : "");
    }
    if (GTK_IS_SCROLLED_WINDOW(widget)) {
      GtkPolicyType h;
      GtkPolicyType v;
      gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(widget), &h, &v);
      // A scrolled window shows its child's name, marked " fixed" unless both scrollbars are
      // automatic, for example "scrolled(programView)".
      bool automatic = h == GTK_POLICY_AUTOMATIC && v == GTK_POLICY_AUTOMATIC;
      return "scrolled" + std::string(automatic ? "" : " fixed") + "(" +
             nameOf(gtk_bin_get_child(GTK_BIN(widget))) + ")";
    }
    // Any other widget falls back to its type name.
    return G_OBJECT_TYPE_NAME(widget);
  }

  // Checks first that the box is not homogeneous and has no spacing. Each row then gives the
  // child's name, start or end, expand and fill as T or F, and the padding; for example, "toolbar
  // start FF 5" means packed at the start, neither expanding nor filling, with padding 5.
  Rows packing(GtkWidget* box) const {
    EXPECT_FALSE(gtk_box_get_homogeneous(GTK_BOX(box)));
    EXPECT_EQ(gtk_box_get_spacing(GTK_BOX(box)), 0);
    Rows rows;
    // The box's own list keeps the order of packing.
    for (GList* l = GTK_BOX(box)->children; l; l = l->next) {
      // Each element of the list is a GtkBoxChild record, not a widget.
      GtkWidget* child = static_cast<GtkBoxChild*>(l->data)->widget;
      gboolean expand;
      gboolean fill;
      guint padding;
      GtkPackType pack;
      gtk_box_query_child_packing(GTK_BOX(box), child, &expand, &fill, &padding, &pack);
      rows.push_back(nameOf(child) + (pack == GTK_PACK_START ? " start " : " end ") +
                     (expand ? "T" : "F") + (fill ? "T " : "F ") + std::to_string(padding));
    }
    return rows;
  }

  // Describes both children of a paned: "resize" or "fixed" tells whether the child grows with the
  // paned, and "shrink" or "rigid" whether it may become smaller than it asks for.
  Rows panes(GtkWidget* paned) const {
    Rows rows;
    for (GtkWidget* child : {gtk_paned_get_child1(GTK_PANED(paned)), gtk_paned_get_child2(GTK_PANED(paned))}) {
      gboolean resize;
      gboolean shrink;
      gtk_container_child_get(GTK_CONTAINER(paned), child, "resize", &resize, "shrink", &shrink, nullptr);
      rows.push_back(nameOf(child) + (resize ? " resize" : " fixed") + (shrink ? " shrink" : " rigid"));
    }
    return rows;
  }

  // Reads the font set on the widget's own modifier style; the result is empty when none was set
  // there, whatever theme font applies.
  static std::string fontOf(GtkWidget* widget) {
    GtkRcStyle* style = gtk_widget_get_modifier_style(widget);
    if (!style->font_desc) return "";
    gchar* text = pango_font_description_to_string(style->font_desc);
    std::string result(text);
    g_free(text);
    return result;
  }
};

TEST_F(WindowTreeTest, WindowTitleAndDefaultSize) {
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(w().mainWindow)),
               "Simulador Linguagem Funcional - Untyped Korvi");
  gint width = 0;
  gint height = 0;
  gtk_window_get_default_size(GTK_WINDOW(w().mainWindow), &width, &height);
  EXPECT_EQ(width, 620);
  EXPECT_EQ(height, 600);
  // The main box is the window's only direct child.
  EXPECT_EQ(gtk_bin_get_child(GTK_BIN(w().mainWindow)), w().mainBox);
}

TEST_F(WindowTreeTest, ToolbarHoldsOpenSaveAboutAsIcons) {
  // The toolbar takes only the space it needs, while the outer paned expands and fills the rest of
  // the window; both have padding 5.
  EXPECT_EQ(packing(w().mainBox), (Rows{"toolbar start FF 5", "outerPaned start TT 5"}));
  GtkToolbar* toolbar = GTK_TOOLBAR(w().toolbar);
  EXPECT_EQ(gtk_toolbar_get_style(toolbar), GTK_TOOLBAR_ICONS);
  // ASSERT stops the test before indexing if the count is wrong.
  ASSERT_EQ(gtk_toolbar_get_n_items(toolbar), 3);
  const char* stock[] = {"gtk-open", "gtk-save", "gtk-about"};
  GtkToolItem* items[] = {w().openToolButton, w().saveToolButton, w().aboutToolButton};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(gtk_toolbar_get_nth_item(toolbar, i), items[i]);
    EXPECT_STREQ(gtk_tool_button_get_stock_id(GTK_TOOL_BUTTON(items[i])), stock[i]);
  }
}

TEST_F(WindowTreeTest, PanedsHoldThePanesWithTheirFlags) {
  // Only the outer paned's second child stays fixed when the window resizes. Both panes of the
  // editor paned refuse to shrink below their requested size.
  EXPECT_EQ(panes(w().outerPaned), (Rows{"syntaxPane resize shrink", "innerPaned fixed shrink"}));
  EXPECT_EQ(panes(w().innerPaned), (Rows{"editorPaned resize shrink", "treePane resize shrink"}));
  EXPECT_EQ(panes(w().editorPaned), (Rows{"programPane resize rigid", "executionPane fixed rigid"}));
  EXPECT_TRUE(GTK_IS_HPANED(w().outerPaned));
  EXPECT_TRUE(GTK_IS_HPANED(w().innerPaned));
  EXPECT_TRUE(GTK_IS_VPANED(w().editorPaned));
}

TEST_F(WindowTreeTest, BoxesHoldTheirChildrenInPackingOrder) {
  EXPECT_EQ(packing(w().syntaxPane),
            (Rows{"label 'Sintaxe:' left start FF 5", "scrolled(syntaxView) start TT 0"}));
  EXPECT_EQ(packing(w().programPane),
            (Rows{"label 'Programa:' left start FF 5", "scrolled(programView) start TT 0",
                  "loadRow start FF 5"}));
  EXPECT_EQ(packing(w().loadRow),
            (Rows{"label 'Passo máximo' start FF 5", "maxStepSpin start FF 5",
                  "button 'Carrega (seq.)' end FF 0", "button 'Carrega (par.)' end FF 0"}));
  EXPECT_EQ(packing(w().executionPane),
            (Rows{"executionHeader start FF 5", "scrolled(executionView) start TT 0",
                  "controlRow start FF 0"}));
  EXPECT_EQ(packing(w().executionHeader),
            (Rows{"label 'Execução:' left start FF 5", "stepLabel start FF 5"}));
  // Children packed at the end are placed from the right edge inward in packing order, so the tree
  // toggle sits rightmost and ">>" comes left of it. The BNF toggle is the only child packed at
  // the start.
  EXPECT_EQ(packing(w().controlRow),
            (Rows{"toggle 'Mostrar árvore' end FF 0", "button '     >>     ' end FF 0",
                  "button '     >     ' end FF 0", "button '     <     ' end FF 0",
                  "button '     <<     ' end FF 0", "toggle 'Mostrar BNF' start FF 5"}));
  EXPECT_EQ(packing(w().treePane),
            (Rows{"label 'Árvore:' left start FF 5", "canvas start TT 0",
                  "label 'Mouse1: arrastar     Mouse2:zoom padrão    Mouse3:enquadra' start FF 5",
                  "label 'Mouse roda: +/- zoom     Enter: passo     Backspace: retorna' start FF 5",
                  "button ' Exporta árvore (PDF) ' start FF 0"}));
}

TEST_F(WindowTreeTest, NamedButtonsCarryTheirTexts) {
  const std::pair<GtkWidget*, const char*> buttons[] = {
      {w().loadSeqButton, "Carrega (seq.)"},     {w().loadParButton, "Carrega (par.)"},
      {w().runBackButton, "     <<     "},       {w().stepBackButton, "     <     "},
      {w().stepForwardButton, "     >     "},    {w().runForwardButton, "     >>     "},
      {w().showTreeToggle, "Mostrar árvore"},    {w().showBnfToggle, "Mostrar BNF"},
      {w().exportPdfButton, " Exporta árvore (PDF) "}};
  // Labels are compared byte for byte, including their padding spaces.
  for (auto [button, text] : buttons) EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(button)), text);
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(w().mouseHelpLabel)),
               "Mouse1: arrastar     Mouse2:zoom padrão    Mouse3:enquadra");
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(w().wheelHelpLabel)),
               "Mouse roda: +/- zoom     Enter: passo     Backspace: retorna");
}

// Only the program view is editable. Execution text wraps at word or character boundaries, while
// program text never wraps.
TEST_F(WindowTreeTest, TextViewsHaveTheirFontsAndModes) {
  EXPECT_EQ(fontOf(w().syntaxView), "monospace 10");
  EXPECT_EQ(fontOf(w().programView), "monospace 12");
  EXPECT_EQ(fontOf(w().executionView), "monospace 12");
  EXPECT_EQ(fontOf(canvas()), "sans-serif 12");
  EXPECT_FALSE(gtk_text_view_get_editable(GTK_TEXT_VIEW(w().syntaxView)));
  EXPECT_TRUE(gtk_text_view_get_editable(GTK_TEXT_VIEW(w().programView)));
  EXPECT_FALSE(gtk_text_view_get_editable(GTK_TEXT_VIEW(w().executionView)));
  EXPECT_EQ(gtk_text_view_get_wrap_mode(GTK_TEXT_VIEW(w().executionView)), GTK_WRAP_WORD_CHAR);
  EXPECT_EQ(gtk_text_view_get_wrap_mode(GTK_TEXT_VIEW(w().programView)), GTK_WRAP_NONE);
  gint width = 0;
  gint height = 0;
  // A width of -1 means no width is requested; only the height of 30 is set.
  gtk_widget_get_size_request(w().executionView, &width, &height);
  EXPECT_EQ(width, -1);
  EXPECT_EQ(height, 30);
}

TEST_F(WindowTreeTest, SpinButtonRangeStepAndValue) {
  GtkSpinButton* spin = GTK_SPIN_BUTTON(w().maxStepSpin);
  double min = 0;
  double max = 0;
  double step = 0;
  double page = 0;
  gtk_spin_button_get_range(spin, &min, &max);
  gtk_spin_button_get_increments(spin, &step, &page);
  EXPECT_EQ(min, 0.0);
  EXPECT_EQ(max, 1000000.0);
  EXPECT_EQ(step, 10.0);
  // The spin button starts at 2000, the limit that later loads show as "/2000".
  EXPECT_EQ(gtk_spin_button_get_value(spin), 2000.0);
}

// 65535 is the full 16-bit channel, so the background is pure white. The event mask must contain
// every bit of GDK_ALL_EVENTS_MASK.
TEST_F(WindowTreeTest, CanvasIsFocusableWhiteAndTakesEveryEvent) {
  EXPECT_TRUE(GTK_IS_DRAWING_AREA(canvas()));
  EXPECT_TRUE(gtk_widget_get_can_focus(canvas()));
  GtkRcStyle* style = gtk_widget_get_modifier_style(canvas());
  EXPECT_TRUE(style->color_flags[GTK_STATE_NORMAL] & GTK_RC_BG);
  GdkColor bg = style->bg[GTK_STATE_NORMAL];
  EXPECT_EQ(bg.red, 65535);
  EXPECT_EQ(bg.green, 65535);
  EXPECT_EQ(bg.blue, 65535);
  EXPECT_EQ(gtk_widget_get_events(canvas()) & GDK_ALL_EVENTS_MASK, GDK_ALL_EVENTS_MASK);
}

TEST_F(WindowTreeTest, StartsWithGrammarHiddenTreeShownAndEmptyTexts) {
  EXPECT_FALSE(gtk_widget_get_visible(w().syntaxPane));
  EXPECT_FALSE(gtk_widget_get_visible(w().syntaxView));
  EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w().showBnfToggle)));
  EXPECT_TRUE(gtk_widget_get_visible(w().treePane));
  // Mapped, not only visible: the canvas is actually on the screen when the window starts.
  EXPECT_TRUE(gtk_widget_get_mapped(canvas()));
  EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w().showTreeToggle)));
  EXPECT_EQ(bufferText(w().programBuffer), "");
  EXPECT_EQ(executionText(), "");
  EXPECT_EQ(stepText(), "");
  EXPECT_EQ(current(), "none");
  EXPECT_EQ(sim->zoomRef, 1.0);
  EXPECT_EQ(sim->offsetRef.x, 0.0);
  EXPECT_EQ(sim->offsetRef.y, 0.0);
  // The drag record exists from the start, though nothing has been dragged yet.
  ASSERT_TRUE(sim->dragRef);
  EXPECT_EQ(sim->dragRef->x, 0.0);
  EXPECT_EQ(sim->stateRef.strategy, 1);
  // maxStep stays 0 until a load reads the spin button.
  EXPECT_EQ(sim->stateRef.maxStep, 0);
}

// The grammar help, line by line; trailing blanks belong to the text.
const char* const grammarLines[] = {
    "",
    "<uop>  ::= not ",
    "",
    "<bop>  ::= and | or |  + | - | * | > | < | == ",
    "",
    "<num> ::= [-]?[0..9][0..9]* ",
    "",
    "<id>  ::= [a..z][a..z,0..9,_]* ",
    "",
    "<exp> ::= ",
    " | <id>                                   [variável] ",
    " | <num>                                  [inteiro] ",
    " | ( <exp> )                              [parênteses] ",
    R"( | \ <id> . <exp>                         [função de um parâmetro] )",
    " | <exp> <exp>                            [aplicação de função a argumento]  ",
    " | <uop> <exp>                            [operador unário] ",
    " | <bop> <exp> <exp>                      [operador binário] ",
    " | if <exp> then <exp> else <exp>         [condicional]",
    " | let <id> = <exp> in <exp>              [definição local]",
    R"( | letrec <id> = \ <id> . <exp> in <exp>  [definição de função recursiva])",
    " ",
};

// 780 bytes against 763 characters: the 17 extra bytes come from the accented letters, which UTF-8
// stores in more than one byte.
TEST_F(WindowTreeTest, GrammarPanelHoldsTheBnfText) {
  std::string grammar = grammarLines[0];
  // The lines are joined by newlines, with no newline after the last one.
  for (std::size_t i = 1; i < std::size(grammarLines); ++i) grammar += std::string("\n") + grammarLines[i];
  ASSERT_EQ(grammar.size(), 780u);
  EXPECT_EQ(g_utf8_strlen(grammar.data(), static_cast<gssize>(grammar.size())), 763);
  EXPECT_EQ(bufferText(w().syntaxBuffer), grammar);
}

TEST_F(WindowTreeTest, AboutTextBeginsWithTheTitle) {
  // 47 is the 45-character title plus two newlines.
  EXPECT_EQ(aboutText.substr(0, 47), "Simulador Linguagem Funcional - Untyped Korvi\n\n");
  // More than 48 bytes, so some text follows the blank line after the title.
  EXPECT_GT(aboutText.size(), 48u);
}

// Handler ids grow with each connection, so their order is the order of
// connection.
TEST_F(WindowTreeTest, HandlersAreConnectedInOrder) {
  const MainWindow& m = w();
  // Finds the handler of signal on instance that calls func; the result is 0 if there is none.
  auto id = [](gpointer instance, const char* signal, gpointer func) {
    guint signalId = g_signal_lookup(signal, G_OBJECT_TYPE(instance));
    auto mask = GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_FUNC);
    return g_signal_handler_find(instance, mask, signalId, 0, nullptr, func, nullptr);
  };
  // The expected order of connection: the draw handler, the canvas event handlers, the two
  // toggles, the load and stepping buttons, the PDF export, and then the toolbar's open, save and
  // about items.
  std::vector<gulong> ids{
      sim->exposeHandlerRef.id,
      id(m.canvas, "scroll_event", gpointer(canvasScrolled)),
      id(m.canvas, "key_press_event", gpointer(canvasKeyPressed)),
      id(m.canvas, "button_press_event", gpointer(canvasButtonPressed)),
      id(m.canvas, "button_release_event", gpointer(canvasButtonReleased)),
      id(m.canvas, "motion_notify_event", gpointer(canvasPointerMoved)),
      id(m.showTreeToggle, "toggled", gpointer(toggleTreePane)),
      id(m.showBnfToggle, "toggled", gpointer(toggleSyntaxPane)),
      id(m.loadSeqButton, "clicked", gpointer(loadSequential)),
      id(m.loadParButton, "clicked", gpointer(loadParallel)),
      id(m.stepBackButton, "clicked", gpointer(stepBackClicked)),
      id(m.stepForwardButton, "clicked", gpointer(stepForwardClicked)),
      id(m.runBackButton, "clicked", gpointer(runBackClicked)),
      id(m.runForwardButton, "clicked", gpointer(runForwardClicked)),
      id(m.exportPdfButton, "clicked", gpointer(exportTreePdfClicked)),
      id(m.openToolButton, "clicked", gpointer(openProgramFile)),
      id(m.saveToolButton, "clicked", gpointer(saveProgramFile)),
      id(m.aboutToolButton, "clicked", gpointer(showAbout)),
  };
  // A 0 id means that connection is missing; the message names it by its position, counted from 1.
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_NE(ids[i], 0u) << "connection " << i + 1;
  // Strictly increasing ids show that the connections were made in the listed order.
  for (std::size_t i = 1; i < ids.size(); ++i) EXPECT_LT(ids[i - 1], ids[i]) << "connection " << i + 1;
  guint destroy = g_signal_lookup("destroy", GTK_TYPE_OBJECT);
  // The window's destroy handler must be connected after all the others.
  gulong last = g_signal_handler_find(m.mainWindow, G_SIGNAL_MATCH_ID, destroy, 0, nullptr, nullptr, nullptr);
  EXPECT_GT(last, ids.back());
  // Start-up leaves exactly one draw handler on the canvas.
  EXPECT_EQ(exposeHandlerCount(canvas()), 1u);
}

}  // namespace
}  // namespace korvi::test
