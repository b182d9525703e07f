#include "Unit1.h"

#include <string>

#include "Dialogs.h"
#include "HelpPage.h"
#include "SysUtils.h"
#include "WinApi.h"

TForm1* Form1 = nullptr;
CountdownClock Clock;
DurationTable Durations;
std::int32_t DragActive = 0;
std::int32_t DragAnchorX = 0;
std::int32_t DragAnchorY = 0;

const char* const HelpPageAddress = DORVANE_HELP_PAGE_ADDRESS;
const char* const MakerSiteText = DORVANE_MAKER_SITE_TEXT;
const char* const VersionText = DORVANE_VERSION_TEXT;

void InitializeUnit1() {
  Clock = CountdownClock();
  Durations = DurationTable();
  DragActive = DragAnchorX = DragAnchorY = 0;
}

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  ApplyFormDescription();
  Width = 60;
  Height = 24;
  Left = Screen->Width - Width;
  Top = Screen->Height - Height;
  // No taskbar button and no entry in the task switcher.
  SetWindowLongA(Application->Handle, GWL_EXSTYLE,
                 GetWindowLongA(Application->Handle, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
}

void TForm1::Timer1Timer(TObject*) {
  const ClockFace face = Clock.Tick();
  Label1->Caption = face.Text;
  Label1->Font->Color = face.Colour;
  // Back on top every second, without the keyboard focus; never over the program's own menu or
  // boxes, nor over another copy's clock over it, nor over a screen locker (the layer's one rule
  // for each platform: ui/Stacking.h).
  SetWindowPos(Handle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TForm1::Label1MouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (Button != mbLeft) return;
  DragActive = 1;
  DragAnchorX = X;
  DragAnchorY = Y;
}

void TForm1::Label1MouseMove(TObject*, TShiftState, int X, int Y) {
  if (DragActive != 1) return;
  // Two moves, one per coordinate, each a request to the window system. X and Y are measured
  // from the form's own place (the backends do so also while the window lags behind the moves
  // asked of it), so the form follows the pointer and does not overshoot it.
  Left = Left + X - DragAnchorX;
  Top = Top + Y - DragAnchorY;
}

void TForm1::Label1MouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  DragActive = 0;
}

void TForm1::Label1DblClick(TObject*) {
  Clock.Restart();
}

void TForm1::Exit1Click(TObject*) {
  Close();
}

void TForm1::PresetClick(TObject* Sender) {
  auto* item = static_cast<TMenuItem*>(Sender);
  ChoosePreset(Durations, Durations.Find(item->Name).value(), Clock);
  item->Checked = true;
}

void TForm1::N451Click(TObject* Sender) {
  PresetClick(Sender);
}
void TForm1::N401Click(TObject* Sender) {
  PresetClick(Sender);
}
void TForm1::N301Click(TObject* Sender) {
  PresetClick(Sender);
}
void TForm1::N201Click(TObject* Sender) {
  PresetClick(Sender);
}
void TForm1::N151Click(TObject* Sender) {
  PresetClick(Sender);
}
void TForm1::N101Click(TObject* Sender) {
  PresetClick(Sender);
}
void TForm1::N51Click(TObject* Sender) {
  PresetClick(Sender);
}
void TForm1::N501Click(TObject* Sender) {
  PresetClick(Sender);
}
void TForm1::N601Click(TObject* Sender) {
  PresetClick(Sender);
}

void TForm1::Customtime1Click(TObject* Sender) {
  std::string minutes = CustomInitialText(Clock);
  if (!InputQuery("Please enter the countdown number of minutes.", "Countdown Minutes", minutes))
    return;
  const CustomOutcome outcome = ApplyCustomMinutes(Durations, Clock, minutes);
  static_cast<TMenuItem*>(Sender)->Checked = true;
  Customtime1->Caption = outcome.Caption;
  if (outcome.Warn) ShowMessage(std::string(kNonPositiveWarning));
}

void TForm1::StartCountdown(std::int32_t minutes) {
  const StartChoice choice = ChooseMinutes(Durations, Clock, minutes);
  for (TMenuItem* row : {N601, N501, N451, N401, N301, N201, N151, N101, N51, Customtime1})
    if (row->Name == Durations[choice.Row].Name) row->Checked = true;
  Customtime1->Caption = Durations[DurationTable::kCustomRow].Caption;
  if (choice.Warn) ShowMessage(std::string(kNonPositiveWarning));
}

void TForm1::Help1Click(TObject*) {
  // A build that names no help site opens the page that ships with the program.
  const std::string address =
      *HelpPageAddress ? HelpPageAddress : LocalHelpPageAddress(Application->ExeName(), FileExists);
  ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOW);
}

void TForm1::About1Click(TObject*) {
  ShowMessage(std::string("About\n\nDorvane\n\nversion ") + VersionText + "\n\n" + MakerSiteText +
              "\n\n");
}
