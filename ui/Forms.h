#pragma once
// Forms, the application object that runs them, and the screen.
#include <cstdint>
#include <string>
#include <vector>

#include "Backend.h"
#include "Classes.h"
#include "Controls.h"
#include "NativeEvents.h"
#include "Property.h"
#include "SysUtils.h"
#include "Types.h"
#include "WindowsTypes.h"

class TForm : public TWinControl, private ui::NativeEvents {
 public:
  explicit TForm(TComponent* Owner);
  ~TForm() override;

  Property<TFormBorderStyle> BorderStyle;
  Property<TFormStyle> FormStyle;
  Property<bool> AlphaBlend;
  Property<std::uint8_t> AlphaBlendValue;
  Property<bool> TransparentColor;
  Property<TColor> TransparentColorValue;
  Property<TColor> Color;
  Property<std::string> Caption;
  // The forms here have no frame: the client area is the whole window.
  Property<int> Width, Height, Left, Top;
  Property<int>& ClientWidth = Width;
  Property<int>& ClientHeight = Height;
  // The window, made on first use.
  Getter<HWND> Handle;

  bool Visible() const { return visible_; }
  // The first time, a form that would stand where a form of another running copy of the program
  // stands goes to the nearest free place first (FreePlace.h), also when the two copies start at
  // the same moment.
  void Show();
  // Closing the main form ends the application; any other form is hidden.
  void Close();

  // Controls whose Parent is this form, in the order they were placed.
  const std::vector<TControl*>& Controls() const { return controls_; }
  void InsertControl(TControl* control) override;
  void RemoveControl(TControl* control) override;
  // The forms here have no frame: the client area is the window.
  TPoint ClientOrigin() const override { return {Left(), Top()}; }
  int ClientAreaWidth() const override { return ClientWidth(); }
  int ClientAreaHeight() const override { return ClientHeight(); }

  // A shown form that overlaps no monitor moves to the primary monitor's bottom-right corner, so
  // a monitor unplugged under it does not lose it; one partly off a monitor stays.
  void KeepOnAMonitor();
  // The form's window takes the application window's tool-window style (ToolWindow.h).
  void FollowApplicationWindow();

 private:
  ui::FormLook Look() const;
  void Changed();
  void TakeAFreePlace();
  HWND CreateHandle();
  TControl* ControlAt(int x, int y) const;

  void MouseDownEvent(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMoveEvent(TShiftState shift, int x, int y) override;
  void MouseUpEvent(TMouseButton button, TShiftState shift, int x, int y) override;
  void MovedEvent(int left, int top) override;
  void CloseRequestEvent() override;

  HWND handle_ = nullptr;
  bool visible_ = false;
  bool shownBefore_ = false;
  std::vector<TControl*> controls_;
  TControl* captured_ = nullptr;  // receives the pointer while a button is held
};

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  void Initialize() {}
  // Makes a form; *reference holds it before its constructor runs, as the form description
  // expects. The first form made becomes the main form.
  template <class Form>
  void CreateForm(Form** reference);
  // Shows the main form and runs the message loop until the main form closes.
  void Run();
  void Terminate();

  // An error message box with the exception's message; a message that does not end in "." or
  // another character sorting at or before it gets a ".".
  void ShowException(const Exception* E);
  // What the message loop does with an exception a handler let out.
  void HandleException(TObject* Sender);

  TForm* MainForm() const { return mainForm_; }
  // The application's own hidden window, which owns the forms.
  Getter<HWND> Handle;
  // The executable's name without folder and extension, all but the first character lower case,
  // at first; the application window carries it.
  Property<std::string> Title;
  // The full path of the running program's file.
  Getter<std::string> ExeName{[] { return ui::CurrentBackend().ExecutablePath(); }};

 private:
  void FormCreated(TForm* form);

  HWND handle_ = nullptr;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  std::function<void()> previousExceptionHandler_;
};

namespace ui {
// Every shown form that overlaps no monitor goes back to the primary monitor's corner
// (TForm::KeepOnAMonitor).
void KeepEveryFormOnAMonitor();
// Every form's window follows the application window's tool-window style, as it changes
// (TForm::FollowApplicationWindow).
void EveryFormFollowsTheApplicationWindow();
}  // namespace ui

class TScreen {
 public:
  Getter<int> Width{[] { return ui::CurrentBackend().ScreenWidth(); }};
  Getter<int> Height{[] { return ui::CurrentBackend().ScreenHeight(); }};
};

extern TApplication* Application;
extern TScreen* Screen;

// The application object and the screen of one run of the program, from start to end.
class ApplicationScope {
 public:
  ApplicationScope();
  ~ApplicationScope();
  ApplicationScope(const ApplicationScope&) = delete;
  ApplicationScope& operator=(const ApplicationScope&) = delete;

 private:
  TScreen screen_;
  TApplication application_;
};

// The application title for an executable path: "C:\\Apps\\DORVANE.EXE" gives "Dorvane".
std::string TitleFromExecutable(const std::string& path);

template <class Form>
void TApplication::CreateForm(Form** reference) {
  void* memory = ::operator new(sizeof(Form));
  *reference = static_cast<Form*>(memory);
  Form* form = nullptr;
  try {
    form = new (memory) Form(this);
  } catch (...) {
    *reference = nullptr;
    ::operator delete(memory);
    throw;
  }
  // From here on the application owns the form, also when making its window fails.
  FormCreated(form);
}
