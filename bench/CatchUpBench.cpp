// The cost of catching up 8 hours of missed ticks on a real backend: the clock's form made and
// shown, then 28,800 tick handlers run as one timer dispatch runs them (inside ui::UpdateBatch,
// the end of which hands the collected caption and raise to the window system), timed. The same
// run without the batch, one caption and one raise per tick, is printed beside it.
// Prints figures; not a test.
#include <chrono>
#include <cstdio>

#include "Backend.h"
#include "Forms.h"
#include "Unit1.h"
#include "UpdateBatch.h"

namespace {
constexpr int kTicks = 8 * 60 * 60;

double MillisecondsFor(bool batched) {
  const auto start = std::chrono::steady_clock::now();
  if (batched) {
    ui::UpdateBatch batch;
    for (int i = 0; i < kTicks; ++i) Form1->Timer1Timer(Form1->Timer1);
  } else {
    for (int i = 0; i < kTicks; ++i) Form1->Timer1Timer(Form1->Timer1);
  }
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(end - start).count();
}
}  // namespace

int main() {
  InitializeUnit1();
  ApplicationScope scope;
  Application->Initialize();
  Application->CreateForm(&Form1);
  Form1->Show();
  const double batched = MillisecondsFor(true);
  const double unbatched = MillisecondsFor(false);
  std::printf("catch-up of %d ticks, collected (one caption, one raise): %.2f ms\n", kTicks,
              batched);
  std::printf("catch-up of %d ticks, one caption and one raise per tick:  %.2f ms\n", kTicks,
              unbatched);
  Form1 = nullptr;  // freed with the application
  return 0;
}
