/*
 * Keeps the process's single RunSettings, made at first use and shared by reference.
 */
#include "RunSettings.h"

namespace e2e {

RunSettings& ThisRun() {
  static RunSettings settings;
  return settings;
}

}  // namespace e2e
