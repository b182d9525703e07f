// Where the Linux program's copies find the lock they take their first show's turns by
// (ui::TurnLockPath).
#include <gtest/gtest.h>

#include "FirstShowTurn.h"

namespace {

TEST(TurnLockPath, InTheRuntimeFolderElseTheUsersOwnFileInTmp) {
  const struct {
    const char* runtimeFolder;
    unsigned userId;
    const char* path;
  } cases[] = {
      {"/run/user/1000", 1000, "/run/user/1000/dorvane-first-show.lock"},
      {"/run/user/1000", 1001, "/run/user/1000/dorvane-first-show.lock"},
      {nullptr, 1000, "/tmp/dorvane-first-show-1000.lock"},
      {"", 1000, "/tmp/dorvane-first-show-1000.lock"},
      {"", 0, "/tmp/dorvane-first-show-0.lock"},
      {nullptr, 4294967295u, "/tmp/dorvane-first-show-4294967295.lock"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ui::TurnLockPath(c.runtimeFolder, c.userId), c.path)
        << (c.runtimeFolder ? c.runtimeFolder : "(none)") << " " << c.userId;
}

}  // namespace
