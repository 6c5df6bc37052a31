// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>

#include "generation_record.h"
#include "platform/stack_limit.h"
#include "support/gui/offscreen_fonts.h"

int main(int argc, char** argv) {
  // The same stack as the program: nested runs of the recursive sorts go deep.
  RaiseStackLimit();
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  UseTheSystemsFontsOffscreen();
  QApplication app(argc, argv);
  RecordGenerations();
  return RUN_ALL_TESTS();
}
