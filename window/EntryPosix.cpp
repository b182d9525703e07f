#include "Dorvane.h"

int main() {
  return RunDorvane();
}
