/*
 * Joins forms and the application object to the windows the backend makes for them. A form's
 * properties are only stored until its window exists; CreateHandle then passes the whole look, and
 * each later change goes through Changed. Events come back the other way, with the mouse routed to
 * the control under it or the one that holds the capture. ApplicationScope sets the globals first,
 * then the first form whose window is made becomes the main form, and Run shows it and loops until
 * Terminate.
 */
#include "Forms.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "FreePlace.h"
#include "Guard.h"
#include "ModalBox.h"
#include "ToolWindow.h"
#include "UpdateBatch.h"

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace {
// Every form in existence, in the order they were made.
std::vector<TForm*> allForms;
}  // namespace

void ui::KeepEveryFormOnAMonitor() {
  // A form may be made or freed by what a move sets off: walk a copy.
  const std::vector<TForm*> forms = allForms;
  for (TForm* form : forms) form->KeepOnAMonitor();
}

void ui::EveryFormFollowsTheApplicationWindow() {
  for (TForm* form : allForms) form->FollowApplicationWindow();
}

// ---- TForm ----------------------------------------------------------------------------------

TForm::TForm(TComponent* Owner)
    : TWinControl(Owner),
      BorderStyle(bsSizeable, [this] { Changed(); }),
      FormStyle(fsNormal, [this] { Changed(); }),
      AlphaBlend(false, [this] { Changed(); }),
      AlphaBlendValue(255, [this] { Changed(); }),
      TransparentColor(false, [this] { Changed(); }),
      TransparentColorValue(clBlack, [this] { Changed(); }),
      Color(clBtnFace, [this] { Changed(); }),
      Caption("", [this] { Changed(); }),
      Width(0, [this] { Changed(); }),
      Height(0, [this] { Changed(); }),
      Left(0, [this] { Changed(); }),
      Top(0, [this] { Changed(); }),
      Handle([this] { return handle_ ? handle_ : CreateHandle(); }) {
  allForms.push_back(this);
}

// The controls are not freed here, only left without a parent, so that none keeps a pointer to a
// form that is gone.
TForm::~TForm() {
  std::erase(allForms, this);
  ui::CancelUpdate(&Handle);
  for (TControl* control : controls_) control->Parent.Store(nullptr);
  if (handle_) ui::CurrentBackend().DestroyForm(handle_);
}

ui::FormLook TForm::Look() const {
  ui::FormLook look;
  look.Left = Left();
  look.Top = Top();
  look.Width = Width();
  look.Height = Height();
  look.Borderless = BorderStyle() == bsNone;
  look.StayOnTop = FormStyle() == fsStayOnTop;
  // AlphaBlendValue and TransparentColorValue reach the look only while their switches are on, so
  // either can be set beforehand without effect.
  if (AlphaBlend()) look.Alpha = AlphaBlendValue();
  if (TransparentColor()) look.TransparentColor = TransparentColorValue();
  look.Color = Color();
  look.Caption = Caption();
  return look;
}

void TForm::Changed() {
  // Nothing is lost by returning here: CreateHandle reads all the properties when it makes the
  // window.
  if (!handle_) return;
  ui::CurrentBackend().UpdateForm(handle_, Look());
  for (TControl* control : controls_) control->Invalidate();
}

// The order matters: handle_ must be set before FollowApplicationWindow, which does nothing
// without it, and before the controls make their native parts in it. Controls inserted later get
// theirs from InsertControl.
HWND TForm::CreateHandle() {
  if (Application) (void)Application->Handle();  // the owner window comes first
  handle_ = ui::CurrentBackend().CreateForm(*this, Look());
  FollowApplicationWindow();
  for (TControl* control : controls_) control->CreateNative(handle_);
  return handle_;
}

void TForm::FollowApplicationWindow() {
  if (!handle_ || !Application) return;
  ui::Backend& backend = ui::CurrentBackend();
  const std::uint32_t own = backend.ExStyle(handle_);
  const std::uint32_t following =
      ui::FormExStyleFollowing(own, backend.ExStyle(Application->Handle()));
  // The style is written only when it differs, so calling this again with nothing changed leaves
  // the window alone.
  if (following != own) backend.SetExStyle(handle_, following);
}

void TForm::Show() {
  (void)Handle();
  visible_ = true;
  ui::Backend& backend = ui::CurrentBackend();
  // Close destroys the window but leaves shownBefore_ set, so a form shown again gets a new window
  // at the place it had, without another search.
  if (shownBefore_) {
    backend.ShowForm(handle_);
    return;
  }
  shownBefore_ = true;
  // Placed and shown in one step, so that two copies started together stand apart.
  backend.ApartFromOtherCopies([this, &backend] {
    TakeAFreePlace();
    backend.ShowForm(handle_);
  });
}

// A 200 by 100 form wanted at (1720, 980) on a 1920 by 1080 monitor at the origin, with another
// copy's form on the same spot, moves one slot up to (1720, 880).
void TForm::TakeAFreePlace() {
  ui::Backend& backend = ui::CurrentBackend();
  const ui::Rect place = ui::FreePlace({Left(), Top(), Width(), Height()},
                                       backend.OtherCopiesForms(), backend.Monitors());
  if (place.Left == Left() && place.Top == Top()) return;
  // One move, not one per coordinate, before the window is seen anywhere.
  Left.Store(place.Left);
  Top.Store(place.Top);
  Changed();
}

// For the main form only the loop is asked to end, and its window stays until the form is
// destroyed. Any other form loses its window at once, while the object and its properties remain
// for a later Show.
void TForm::Close() {
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  ui::CancelUpdate(&Handle);
  if (handle_) ui::CurrentBackend().DestroyForm(handle_);
  handle_ = nullptr;
  visible_ = false;
}

void TForm::KeepOnAMonitor() {
  if (!visible_) return;
  for (const ui::Rect& monitor : ui::CurrentBackend().Monitors())
    if (ui::Overlap({Left(), Top(), Width(), Height()}, monitor)) return;
  // One move, not one per coordinate.
  Left.Store(ui::CurrentBackend().ScreenWidth() - Width());
  Top.Store(ui::CurrentBackend().ScreenHeight() - Height());
  Changed();
}

void TForm::InsertControl(TControl* control) {
  controls_.push_back(control);
  if (handle_) control->CreateNative(handle_);
}

void TForm::RemoveControl(TControl* control) {
  std::erase(controls_, control);
  // Without this, the next mouse event would go to a control that has left the form.
  if (captured_ == control) captured_ = nullptr;
}

TControl* TForm::ControlAt(int x, int y) const {
  // Searched from the last placed to the first, so where two controls overlap the later one gets
  // the mouse.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
    if ((*it)->Contains(x, y)) return *it;
  return nullptr;
}

void TForm::MouseDownEvent(TMouseButton button, TShiftState shift, int x, int y) {
  if (!ui::FormTakesMouse(ui::MouseEventKind::Press, captured_ != nullptr)) return;
  TControl* control = captured_ ? captured_ : ControlAt(x, y);
  if (!control) return;
  // Set before the handlers run, so that a control removed by one of them is cleared from
  // captured_ by RemoveControl.
  captured_ = control;
  // Controls get positions relative to their own corner: a press at (12, 9) on a control at (10,
  // 5) arrives as (2, 4). During a capture they may be negative or beyond its size.
  const int cx = x - control->BoundsLeft(), cy = y - control->BoundsTop();
  // The second press of a double-click: the double-click first, then the press itself.
  if (button == mbLeft && (shift & ssDouble)) control->DblClick();
  control->MouseDown(button, shift, cx, cy);
}

void TForm::MouseMoveEvent(TShiftState shift, int x, int y) {
  if (!ui::FormTakesMouse(ui::MouseEventKind::Move, captured_ != nullptr)) return;
  TControl* control = captured_ ? captured_ : ControlAt(x, y);
  if (control) control->MouseMove(shift, x - control->BoundsLeft(), y - control->BoundsTop());
}

void TForm::MouseUpEvent(TMouseButton button, TShiftState shift, int x, int y) {
  if (!ui::FormTakesMouse(ui::MouseEventKind::Release, captured_ != nullptr)) return;
  TControl* control = captured_ ? captured_ : ControlAt(x, y);
  // Cleared before MouseUp, so that whatever the handler sets off meets a form with no capture.
  captured_ = nullptr;
  if (control) control->MouseUp(button, shift, x - control->BoundsLeft(), y - control->BoundsTop());
}

void TForm::MovedEvent(int left, int top) {
  // The window is already there: the properties follow it without moving it again.
  Left.Store(left);
  Top.Store(top);
}

void TForm::CloseRequestEvent() {
  Close();
}

// ---- TApplication ---------------------------------------------------------------------------

TApplication::TApplication()
    : TComponent(nullptr),
      Handle([this] {
        if (!handle_) handle_ = ui::CurrentBackend().CreateApplicationWindow(Title());
        return handle_;
      }),
      Title(TitleFromExecutable(ui::CurrentBackend().ExecutablePath()), [this] {
        // Before the window exists the title is only stored; the window is then created with it.
        if (handle_) ui::CurrentBackend().SetApplicationTitle(handle_, Title());
      }) {
  // What a handler lets out is shown in an error box while the application exists.
  previousExceptionHandler_ = ui::SetExceptionHandler([this] { HandleException(nullptr); });
}

TApplication::~TApplication() {
  // The installed handler holds a pointer to this object, so it must be replaced before the object
  // goes.
  ui::SetExceptionHandler(std::move(previousExceptionHandler_));
}

void TApplication::FormCreated(TForm* form) {
  (void)form->Handle();
  // Reached only once the window is made: a form whose window fails does not become the main form,
  // and a later one can.
  if (!mainForm_) mainForm_ = form;
}

void TApplication::Run() {
  // A Terminate before Run means that no form is shown and the loop never starts.
  if (terminated_) return;
  if (mainForm_) mainForm_->Show();
  ui::CurrentBackend().RunMessageLoop();
}

void TApplication::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  ui::CurrentBackend().QuitMessageLoop();
}

void TApplication::ShowException(const Exception* E) {
  std::string text = E ? E->Message : std::string();
  // "Disk full" becomes "Disk full.", while "Stop!" stays, since '!' sorts before '.'. The cast
  // makes bytes above 127, as in UTF-8 text, count as after it rather than as negative.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  const ui::ModalPause pause;
  const ui::ModalBox box;
  ui::CurrentBackend().ShowMessageBox(Title(), text, ui::MessageKind::Error);
}

void TApplication::HandleException(TObject*) {
  try {
    // Throws the current exception again to learn its type, so this may be called only while one
    // is being handled; otherwise the program terminates.
    throw;
  } catch (const Exception& e) {
    ShowException(&e);
  } catch (...) {
    const Exception unnamed("");
    ShowException(&unnamed);
  }
}

std::string TitleFromExecutable(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  // Only the last extension goes, so "my.app.exe" gives "My.app" only if it began with a capital;
  // a name whose sole dot comes first, such as ".clock", is kept whole.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  for (std::size_t i = 1; i < name.size(); ++i)
    name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  return name;
}

// ---- ApplicationScope -----------------------------------------------------------------------

ApplicationScope::ApplicationScope() {
  Screen = &screen_;
  Application = &application_;
}

ApplicationScope::~ApplicationScope() {
  // This runs before the members are destroyed, so code running during their destruction finds
  // both globals null.
  Application = nullptr;
  Screen = nullptr;
}
