#pragma once

// Runs the clock until its window closes; the value the process returns. Any failure is shown to
// the user in a message box first.
int RunDorvane();
