#pragma once
// The pages of the program's own file that the process has mapped.

namespace fltk_backend {

// Lets go of the program file's read-only pages (its code and constants): what start-up or a box
// touched, and the kernel's fault-around brought in beside it, is counted in the process's
// memory until it is let go, though only the little that runs again is read back. Nothing is
// lost: the pages stay in the page cache and come back at their next use.
void ReleaseProgramPages();

}  // namespace fltk_backend
