#pragma once
// The clock's one window: a small translucent label above all other windows that counts down,
// restarts on a double-click, moves with a left-drag and offers every command in its context menu.
#include <cstdint>

#include "Controls.h"
#include "CountdownClock.h"
#include "DurationChoices.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"

class TForm1 : public TForm {
 public:
  TLabel* Label1;
  TTimer* Timer1;
  TPopupMenu* PopupMenu1;
  TMenuItem* N451;
  TMenuItem* N401;
  TMenuItem* N301;
  TMenuItem* N201;
  TMenuItem* N151;
  TMenuItem* N101;
  TMenuItem* N51;
  TMenuItem* Exit1;
  TMenuItem* N501;
  TMenuItem* N601;
  TMenuItem* Help1;
  TMenuItem* Customtime1;
  TMenuItem* Dorvane1;
  TMenuItem* N1;
  TMenuItem* About1;
  TMenuItem* N2;

  void Timer1Timer(TObject* Sender);
  void Label1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Label1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void Label1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void Label1DblClick(TObject* Sender);
  void Exit1Click(TObject* Sender);
  void N451Click(TObject* Sender);
  void N401Click(TObject* Sender);
  void N301Click(TObject* Sender);
  void N201Click(TObject* Sender);
  void N151Click(TObject* Sender);
  void N101Click(TObject* Sender);
  void N51Click(TObject* Sender);
  void N501Click(TObject* Sender);
  void N601Click(TObject* Sender);
  void Customtime1Click(TObject* Sender);
  void Help1Click(TObject* Sender);
  void About1Click(TObject* Sender);

  explicit TForm1(TComponent* Owner);
  // Counts these minutes down at once, as if they had been chosen in the menu: the preset row
  // with that duration or the custom row gets the mark, and a duration not above zero warns.
  void StartCountdown(std::int32_t minutes);

 private:
  // The look of the window and its menu (Unit1Form.cpp).
  void ApplyFormDescription();
  void PresetClick(TObject* Sender);
};

extern TForm1* Form1;

// The countdown shown in the window and the durations offered in its menu.
extern CountdownClock Clock;
extern DurationTable Durations;
// 1 while a left-button drag is under way; where the button went down, in label coordinates.
extern std::int32_t DragActive;
extern std::int32_t DragAnchorX;
extern std::int32_t DragAnchorY;

// Puts the unit's globals in their start state; the program does this once as it starts.
void InitializeUnit1();

// Set by the build: the help site's page ("" for the page that ships with the program), the
// maker's address in the about box and the version it shows ("1.3").
extern const char* const HelpPageAddress;
extern const char* const MakerSiteText;
extern const char* const VersionText;
