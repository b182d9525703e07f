// The C++ runtime's default terminate handler names the uncaught exception's type, which links in
// its name demangler (a sixth of the program) to print on a console this program does not have.
// Every exception is caught and shown by the program itself; should terminate ever be reached, the
// process simply ends, as it would after the message nobody could read.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler();
void __verbose_terminate_handler() {
  std::abort();
}
}  // namespace __gnu_cxx
