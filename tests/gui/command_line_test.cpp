// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "app/application_setup.h"

namespace {

TEST(QtCommandLine, HoldsTheProgramsNameAlone) {
  struct Case {
    const char* name;
    const char* programName;
    std::string given;
  };
  // A path is kept whole, directories included, while a null name and an empty one both become
  // "sortierverfahren", so the list never starts with a missing or blank entry.
  const Case cases[] = {
      {"a path", "/usr/bin/sortierverfahren", "/usr/bin/sortierverfahren"},
      {"a bare name", "sortierverfahren", "sortierverfahren"},
      {"no argv[0]", nullptr, "sortierverfahren"},
      {"an empty argv[0]", "", "sortierverfahren"},
  };
  for (const Case& c : cases) {
    QtCommandLine commandLine(c.programName);
    ASSERT_EQ(commandLine.Count(), 1) << c.name;
    // The null test must come first and must be fatal: the next line compares the argument with a
    // std::string by its text, which a null pointer does not have.
    ASSERT_NE(commandLine.Arguments()[0], nullptr) << c.name;
    EXPECT_EQ(commandLine.Arguments()[0], c.given) << c.name;
    // The vector ends with a null pointer, as main's does.
    EXPECT_EQ(commandLine.Arguments()[1], nullptr) << c.name;
  }
}

}  // namespace
