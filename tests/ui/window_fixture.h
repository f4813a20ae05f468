// A real main window for each test, and real GDK events sent to it.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "tests/support/toolkit.h"
#include "ui/simulator.h"

namespace korvi::test {

std::string labelText(GtkWidget* label);

// Events as the X server would deliver them, dispatched by the toolkit.
void pressKey(GtkWidget* widget, const char* keyName, GdkModifierType state = GdkModifierType(0));
void pressButton(GtkWidget* widget, guint button, double x, double y);
void releaseButton(GtkWidget* widget, guint button, double x, double y);
void movePointer(GtkWidget* widget, double x, double y, GdkModifierType state);
void scroll(GtkWidget* widget, GdkScrollDirection direction);

// Draw handlers connected to the canvas's "expose_event".
guint exposeHandlerCount(GtkWidget* canvas);

class WindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void setProgram(const std::string& text);
  void setMaxStep(double value);
  void loadSeq(const std::string& text);
  void loadPar(const std::string& text);
  void click(GtkWidget* button);

  std::string executionText() const { return bufferText(w().executionBuffer); }
  std::string stepText() const { return labelText(w().stepLabel); }
  // The current term's dump, or "none".
  std::string current() const;

  const MainWindow& w() const { return sim->widgets; }
  GtkWidget* canvas() const { return sim->widgets.canvas; }

  std::unique_ptr<Simulator> sim;
};

}  // namespace korvi::test
