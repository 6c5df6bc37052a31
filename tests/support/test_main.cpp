// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/stack_limit.h"

int main(int argc, char** argv) {
  // The deepest recursive sorts need the same stack as in the program.
  RaiseStackLimit();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
