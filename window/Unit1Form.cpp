// How the window and its menu look, and which handler answers which event.
#include "Unit1.h"

namespace {
using Field = TMenuItem* TForm1::*;
using Click = void (TForm1::*)(TObject*);

// The member pointer lets one loop fill the form's separate menu fields. The name serves twice, as
// the item's own name and as the key looked up in the duration table.
struct MenuEntry {
  Field field;
  const char* name;
  const char* caption;  // nullptr: the duration row's caption
  Click onClick;
  bool enabled = true;
};

// Top to bottom. The duration rows take their caption and first mark from the duration table and
// form one radio group.
const MenuEntry kMenu[] = {
    {&TForm1::Dorvane1, "Dorvane1", "Dorvane", nullptr, false},
    {&TForm1::N1, "N1", "-", nullptr},
    {&TForm1::N601, "N601", nullptr, &TForm1::N601Click},
    {&TForm1::N501, "N501", nullptr, &TForm1::N501Click},
    {&TForm1::N451, "N451", nullptr, &TForm1::N451Click},
    {&TForm1::N401, "N401", nullptr, &TForm1::N401Click},
    {&TForm1::N301, "N301", nullptr, &TForm1::N301Click},
    {&TForm1::N201, "N201", nullptr, &TForm1::N201Click},
    {&TForm1::N151, "N151", nullptr, &TForm1::N151Click},
    {&TForm1::N101, "N101", nullptr, &TForm1::N101Click},
    {&TForm1::N51, "N51", nullptr, &TForm1::N51Click},
    {&TForm1::Customtime1, "Customtime1", nullptr, &TForm1::Customtime1Click},
    {&TForm1::N2, "N2", "-", nullptr},
    {&TForm1::Help1, "Help1", "Help", &TForm1::Help1Click},
    {&TForm1::About1, "About1", "About", &TForm1::About1Click},
    {&TForm1::Exit1, "Exit1", "Exit", &TForm1::Exit1Click},
};
}  // namespace

// Runs first in the constructor, which then sets its own width, height and place, so the position
// and client size given here do not last. Durations must already be in its start state, since
// captions and the first mark are read from it.
void TForm1::ApplyFormDescription() {
  Name = "Form1";
  Left = 212;
  Top = 181;
  BorderStyle = bsNone;
  Caption = "Form1";
  ClientHeight = 24;
  ClientWidth = 115;
  Color = clBtnFace;
  TransparentColor = true;
  TransparentColorValue = clBlack;
  FormStyle = fsStayOnTop;
  AlphaBlend = true;
  // On a scale of 0 to 255, so 150 is about 59 percent opaque.
  AlphaBlendValue = 150;

  // The menu is built before the label, which takes the finished pointer as its own popup.
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->Name = "PopupMenu1";
  for (const MenuEntry& entry : kMenu) {
    TMenuItem* item = new TMenuItem(this);
    this->*entry.field = item;
    item->Name = entry.name;
    item->Enabled = entry.enabled;
    // A name found in the table makes a radio row; any other takes the caption from its entry. An
    // entry with a null caption must therefore have a name the table knows, or the other branch
    // would assign a null pointer.
    if (const auto row = Durations.Find(entry.name)) {
      item->Caption = Durations[*row].Caption;
      item->RadioItem = true;
      item->GroupIndex = 0;
      item->Checked = *row == Durations.StartRow();
    } else {
      item->Caption = entry.caption;
    }
    // The title and the separators have no method. Wrapping a null one would still give a handler
    // that looks set, and calling it would be undefined.
    if (entry.onClick) item->OnClick = Handler(this, entry.onClick);
    PopupMenu1->Items->Add(item);
  }

  Label1 = new TLabel(this);
  Label1->Name = "Label1";
  Label1->Parent = this;
  Label1->Align = alClient;
  Label1->Alignment = taCenter;
  Label1->Caption = "Label1";
  Label1->Font->Color = clBlue;
  // Negative means the height of the characters themselves, 20 pixels, without the leading above
  // them.
  Label1->Font->Height = -20;
  Label1->Font->Name = "MS Sans Serif";
  Label1->PopupMenu = PopupMenu1;
  Label1->OnDblClick = Handler(this, &TForm1::Label1DblClick);
  Label1->OnMouseDown = Handler(this, &TForm1::Label1MouseDown);
  Label1->OnMouseMove = Handler(this, &TForm1::Label1MouseMove);
  Label1->OnMouseUp = Handler(this, &TForm1::Label1MouseUp);

  Timer1 = new TTimer(this);
  Timer1->Name = "Timer1";
  Timer1->OnTimer = Handler(this, &TForm1::Timer1Timer);
}
