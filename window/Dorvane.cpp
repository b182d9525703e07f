// The program: read the command line, then one window, run until it closes.
#include "Dorvane.h"

#include "CommandLine.h"
#include "Forms.h"
#include "Guard.h"
#include "SysUtils.h"
#include "Unit1.h"

int RunDorvane(const std::vector<std::string>& arguments, const CommandLineAnswer& answer) {
  const LaunchRequest request = ReadCommandLine(arguments, std::string("Dorvane ") + VersionText);
  if (request.What != LaunchRequest::Kind::Run) {
    const auto& tell = request.What == LaunchRequest::Kind::Refused ? answer.Refuse : answer.Inform;
    if (tell) tell(request.Text);
    return request.ExitStatus;
  }
  InitializeUnit1();
  // Outside the application object's lifetime a failure is said on the standard error; within it,
  // shown in an error box (an unnamed failure with an empty text).
  ui::Guarded([&] {
    ApplicationScope scope;
    ui::Guarded([&] {
      Application->Initialize();
      // Installed as "dorvane", the program still calls itself Dorvane in its boxes.
      Application->Title = "Dorvane";
      Application->CreateForm(&Form1);
      if (request.Minutes) Form1->StartCountdown(*request.Minutes);
      Application->Run();
    });
  });
  Form1 = nullptr;  // freed with the application
  return 0;
}
