// The desktop suite's entry: --program=linux|windows and --wm=openbox|mutter|kwin|xfwm4 choose
// what a run works, --program-file=PATH another file of that program than the one built here (ctest
// gives them; by hand DORVANE_TEST_PROGRAM, DORVANE_TEST_WM and DORVANE_TEST_PROGRAM_FILE do the
// same).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--program=", 0) == 0) setenv("DORVANE_TEST_PROGRAM", arg.c_str() + 10, 1);
    if (arg.rfind("--wm=", 0) == 0) setenv("DORVANE_TEST_WM", arg.c_str() + 5, 1);
    if (arg.rfind("--program-file=", 0) == 0)
      setenv("DORVANE_TEST_PROGRAM_FILE", arg.c_str() + 15, 1);
  }
  return RUN_ALL_TESTS();
}
