/*
 * Drives a real main window from tests. Each test builds a fresh simulator in SetUp and releases
 * it in TearDown. The helpers build GDK events aimed at a widget's window and pass them to the
 * toolkit's main event handler. Each dispatch, click, setup and teardown is followed by settle, so
 * effects are in place before the test checks them. A load sets the program buffer and then clicks
 * the sequential or parallel load button.
 */
#include "window_fixture.h"

#include <vector>

#include "tests/support/dump.h"
#include "ui/main_window.h"

namespace korvi::test {

namespace {

GdkEvent* eventFor(GdkEventType type, GtkWidget* widget) {
  GdkEvent* event = gdk_event_new(type);
  // The event takes a reference on the window, which gdk_event_free drops in dispatch. send_event
  // marks the event as synthetic.
  event->any.window = GDK_WINDOW(g_object_ref(widget->window));
  event->any.send_event = TRUE;
  return event;
}

void dispatch(GdkEvent* event) {
  // The event is handled at once, then freed, and only then is pending work settled.
  gtk_main_do_event(event);
  gdk_event_free(event);
  settle();
}

// Fills in a button press or release at widget-relative x, y for the given mouse button number,
// coming from the core pointer.
void button(GdkEventType type, GtkWidget* widget, guint number, double x, double y) {
  GdkEvent* event = eventFor(type, widget);
  event->button.time = GDK_CURRENT_TIME;
  event->button.x = x;
  event->button.y = y;
  event->button.button = number;
  event->button.device = gdk_device_get_core_pointer();
  dispatch(event);
}

}  // namespace

std::string labelText(GtkWidget* label) { return gtk_label_get_text(GTK_LABEL(label)); }

void pressKey(GtkWidget* widget, const char* keyName, GdkModifierType state) {
  GdkEvent* event = eventFor(GDK_KEY_PRESS, widget);
  event->key.time = GDK_CURRENT_TIME;
  event->key.keyval = gdk_keyval_from_name(keyName);
  event->key.state = state;
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  // The keycode comes from the first key that produces the keyval in the default keymap; if no key
  // does, it stays zero.
  if (gdk_keymap_get_entries_for_keyval(nullptr, event->key.keyval, &keys, &count) && count > 0)
    event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
  g_free(keys);
  dispatch(event);
}

void pressButton(GtkWidget* widget, guint number, double x, double y) {
  button(GDK_BUTTON_PRESS, widget, number, x, y);
}

void releaseButton(GtkWidget* widget, guint number, double x, double y) {
  button(GDK_BUTTON_RELEASE, widget, number, x, y);
}

void movePointer(GtkWidget* widget, double x, double y, GdkModifierType state) {
  GdkEvent* event = eventFor(GDK_MOTION_NOTIFY, widget);
  event->motion.time = GDK_CURRENT_TIME;
  event->motion.x = x;
  event->motion.y = y;
  event->motion.state = state;
  event->motion.device = gdk_device_get_core_pointer();
  dispatch(event);
}

void scroll(GtkWidget* widget, GdkScrollDirection direction) {
  GdkEvent* event = eventFor(GDK_SCROLL, widget);
  event->scroll.time = GDK_CURRENT_TIME;
  event->scroll.direction = direction;
  event->scroll.device = gdk_device_get_core_pointer();
  dispatch(event);
}

// Counts the handlers that are not blocked; a handler already blocked by other code is not
// counted.
guint exposeHandlerCount(GtkWidget* canvas) {
  // Finds the handlers one by one, blocking each found so the next search
  // passes it, then unblocks them all.
  guint signal = g_signal_lookup("expose-event", GTK_TYPE_WIDGET);
  auto mask = GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_UNBLOCKED);
  std::vector<gulong> found;
  // g_signal_handler_find returns 0 once no unblocked handler is left, which ends the loop.
  while (gulong id = g_signal_handler_find(canvas, mask, signal, 0, nullptr, nullptr, nullptr)) {
    g_signal_handler_block(canvas, id);
    found.push_back(id);
  }
  for (gulong id : found) g_signal_handler_unblock(canvas, id);
  return static_cast<guint>(found.size());
}

void WindowTest::SetUp() {
  sim = startSimulator(newMainWindow());
  settle();
}

void WindowTest::TearDown() {
  // The simulator is destroyed before settling, so the work left by its window's teardown is
  // handled within the test.
  sim.reset();
  settle();
}

void WindowTest::setProgram(const std::string& text) {
  // The length is passed explicitly, so the whole string is used without relying on a terminator.
  gtk_text_buffer_set_text(w().programBuffer, text.data(), static_cast<gint>(text.size()));
}

void WindowTest::setMaxStep(double value) {
  gtk_spin_button_set_value(GTK_SPIN_BUTTON(w().maxStepSpin), value);
}

void WindowTest::loadSeq(const std::string& text) {
  setProgram(text);
  click(w().loadSeqButton);
}

void WindowTest::loadPar(const std::string& text) {
  setProgram(text);
  click(w().loadParButton);
}

void WindowTest::click(GtkWidget* button) {
  gtk_button_clicked(GTK_BUTTON(button));
  settle();
}

std::string WindowTest::current() const {
  // Gives "none" when no program is loaded, so tests can compare it with dump output as plain
  // strings.
  return sim->stateRef.current ? dump(sim->stateRef.current->term()) : "none";
}

}  // namespace korvi::test
