// The program: one window, run until it closes.
#include "Dorvane.h"

#include "Backend.h"
#include "Forms.h"
#include "SysUtils.h"
#include "Unit1.h"

int RunDorvane() {
  InitializeUnit1();
  try {
    ApplicationScope scope;
    try {
      Application->Initialize();
      Application->CreateForm(&Form1);
      Application->Run();
    } catch (...) {
      // Shown in an error box by the application object, an unnamed failure with an empty text.
      ui::ReportException();
    }
  } catch (...) {
    // Not even the application object could be made: said on the standard error.
    ui::ReportException();
  }
  Form1 = nullptr;  // freed with the application
  return 0;
}
