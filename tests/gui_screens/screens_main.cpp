// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>

#include "app/application_setup.h"
#include "platform/stack_limit.h"
#include "support/gui/offscreen_fonts.h"

int main(int argc, char** argv) {
  RaiseStackLimit();
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // Qt's offscreen platform with the screens of screens.json, one of each density the tests
  // need. Both settings must be made before the application object exists.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREENS_CONFIG);
  SetUpScaling();
  UseTheSystemsFontsOffscreen();
  const auto application = MakeApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
