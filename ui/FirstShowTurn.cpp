/*
 * Builds the lock file's path from its arguments alone, without touching the file system.
 */
#include "FirstShowTurn.h"

std::string ui::TurnLockPath(const char* runtimeFolder, unsigned userId) {
  if (runtimeFolder && *runtimeFolder)
    return std::string(runtimeFolder) + "/dorvane-first-show.lock";
  return "/tmp/dorvane-first-show-" + std::to_string(userId) + ".lock";
}
