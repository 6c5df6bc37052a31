// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/stack_limit.h"
#include "support/gui/offscreen_fonts.h"

int main(int argc, char** argv) {
  RaiseStackLimit();
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  UseTheSystemsFontsOffscreen();
  QApplication app(argc, argv);
  // Each test closes its own window; quitting is the program's business, not the tests'.
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
