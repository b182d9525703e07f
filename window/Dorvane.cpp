// The program: one window, run until it closes.
#include "Dorvane.h"

#include "Forms.h"
#include "SysUtils.h"
#include "Unit1.h"

int RunDorvane() {
  InitializeUnit1();
  ApplicationScope scope;
  try {
    Application->Initialize();
    Application->CreateForm(&Form1);
    Application->Run();
  } catch (const Exception& error) {
    Application->ShowException(&error);
  } catch (...) {
    const Exception unnamed("");
    Application->ShowException(&unnamed);
  }
  Form1 = nullptr;  // freed with the application
  return 0;
}
