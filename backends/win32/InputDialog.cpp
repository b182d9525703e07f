#include "InputDialog.h"

#include <algorithm>
#include <vector>

#include "BoxLayout.h"
#include "BoxPlacement.h"
#include "DialogTemplate.h"
#include "Dpi.h"
#include "SysUtils.h"

namespace win32 {
namespace {

constexpr int kPromptId = 100;
constexpr int kEditId = 101;

// Laid out (ui::LayOutQuery of ui::kWindowsQuery) in dialog units, which follow the dialog font and
// so the density of the monitor the dialog opens on (a per-monitor v2 program's dialogs are scaled
// to it by the system); fitted to its title and prompt (ui::FitQuery) in pixels once made.

// The text in UTF-16, from the program's code page.
std::u16string Wide(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::vector<wchar_t> wide(static_cast<std::size_t>(std::max(length, 1)), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
  return {wide.begin(), wide.end() - 1};  // without the zero at its end
}

struct DialogState {
  const std::string* title;
  const std::string* prompt;
  std::string* value;
};

// A control's place in the dialog's client area, in pixels.
ui::Rect ControlPlace(HWND dialog, int id) {
  RECT rect;
  GetWindowRect(GetDlgItem(dialog, id), &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return AreaOf(rect);
}

void PlaceControl(HWND dialog, int id, const ui::Rect& place) {
  SetWindowPos(GetDlgItem(dialog, id), nullptr, place.Left, place.Top, place.Width, place.Height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// The height of the prompt's lines, word-wrapped to the width, in the prompt's font.
int PromptHeightAt(HWND dialog, const std::string& prompt, int width) {
  const HWND label = GetDlgItem(dialog, kPromptId);
  RECT bounds{0, 0, width, 0};
  const HDC dc = GetDC(label);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(label, WM_GETFONT, 0, 0)));
  DrawTextA(dc, prompt.c_str(), static_cast<int>(prompt.size()), &bounds,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(label, dc);
  return bounds.bottom;
}

// How wide the dialog's frame must be for the whole title to show in its title bar, in the title
// bar's font and metrics on the dialog's monitor; 0 when they cannot be had.
int TitleNeeds(HWND dialog, const std::string& title) {
  const int dpi = WindowDpi(dialog);
  LOGFONTW captionFont{};
  int captionButtonWidth = 0;
  if (!CaptionFontForDpi(captionFont, captionButtonWidth, dpi)) return 0;
  const HFONT font = CreateFontIndirectW(&captionFont);
  if (!font) return 0;
  const HDC dc = GetDC(dialog);
  const HGDIOBJ previous = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32A(dc, title.c_str(), static_cast<int>(title.size()), &extent);
  SelectObject(dc, previous);
  ReleaseDC(dialog, dc);
  DeleteObject(font);
  return ui::WindowsQueryTitleNeeds(dpi, extent.cx,
                                    {SystemMetricForDpi(SM_CXSMICON, dpi), captionButtonWidth,
                                     SystemMetricForDpi(SM_CXFIXEDFRAME, dpi)});
}

// Fits the dialog as made to its title and prompt (ui::FitQuery), in pixels: the frame's size
// beside the controls' places in the client area.
void FitToTexts(HWND dialog, const std::string& title, const std::string& prompt) {
  RECT frame;
  GetWindowRect(dialog, &frame);
  const ui::QueryLayout made{{frame.right - frame.left, frame.bottom - frame.top},
                             ControlPlace(dialog, kPromptId),
                             ControlPlace(dialog, kEditId),
                             ControlPlace(dialog, IDOK),
                             ControlPlace(dialog, IDCANCEL)};
  const ui::QueryLayout fitted =
      ui::FitQuery(made, ui::kWindowsQuery.ButtonsCentred, TitleNeeds(dialog, title),
                   [&](int width) { return PromptHeightAt(dialog, prompt, width); });
  SetWindowPos(dialog, nullptr, 0, 0, fitted.Dialog.Width, fitted.Dialog.Height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  PlaceControl(dialog, kPromptId, fitted.Prompt);
  PlaceControl(dialog, kEditId, fitted.Edit);
  PlaceControl(dialog, IDOK, fitted.Ok);
  PlaceControl(dialog, IDCANCEL, fitted.Cancel);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto* state = reinterpret_cast<const DialogState*>(lParam);
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      SetDlgItemTextA(dialog, kPromptId, state->prompt->c_str());
      const HWND edit = GetDlgItem(dialog, kEditId);
      SendMessageA(edit, EM_LIMITTEXT, ui::kMaxInputLength, 0);
      SetWindowTextA(edit, state->value->c_str());
      FitToTexts(dialog, *state->title, *state->prompt);
      CentreOnScreen(dialog);
      SetFocus(edit);
      SendMessageA(edit, EM_SETSEL, 0, -1);
      return FALSE;  // the focus is set
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
        char text[ui::kMaxInputLength + 1] = {};
        GetDlgItemTextA(dialog, kEditId, text, sizeof text);
        *state->value = text;
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {  // also Esc and the close box
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

bool RunInputDialog(HINSTANCE instance, HWND owner, bool topmost, const std::string& title,
                    const std::string& prompt, std::string& value) {
  const ui::QueryLayout layout = ui::LayOutQuery(ui::kWindowsQuery);
  using Control = DialogTemplate::Control;
  constexpr DWORD kItem = WS_CHILD | WS_VISIBLE;
  DialogTemplate dialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                        topmost ? WS_EX_TOPMOST : 0u, Wide(title), layout.Dialog, 8,
                        u"MS Shell Dlg");
  dialog.Item(kItem | SS_LEFT | SS_NOPREFIX, Control::Static, u"", layout.Prompt, kPromptId);
  dialog.Item(kItem | ES_AUTOHSCROLL | ES_LEFT | WS_BORDER | WS_TABSTOP, Control::Edit, u"",
              layout.Edit, kEditId);
  dialog.Item(kItem | BS_DEFPUSHBUTTON | WS_TABSTOP, Control::Button, u"OK", layout.Ok, IDOK);
  dialog.Item(kItem | BS_PUSHBUTTON | WS_TABSTOP, Control::Button, u"Cancel", layout.Cancel,
              IDCANCEL);
  std::string edited = value;
  DialogState state{&title, &prompt, &edited};
  const auto* memory = reinterpret_cast<const DLGTEMPLATE*>(dialog.Words().data());
  const INT_PTR result = DialogBoxIndirectParamA(instance, memory, owner, DialogProc,
                                                 reinterpret_cast<LPARAM>(&state));
  if (result == -1) throw Exception("Cannot show the dialog " + title);
  if (result != IDOK) return false;
  value = edited;
  return true;
}

}  // namespace win32
