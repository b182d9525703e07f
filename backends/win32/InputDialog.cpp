#include "InputDialog.h"

#include <algorithm>
#include <vector>

#include "BoxPlacement.h"
#include "Dpi.h"
#include "SysUtils.h"

namespace win32 {
namespace {

constexpr int kPromptId = 100;
constexpr int kEditId = 101;

// Layout in dialog units, which follow the dialog font and so the density of the monitor the
// dialog opens on (a per-monitor v2 program's dialogs are scaled to it by the system).
constexpr short kMargin = 8, kWidth = 180, kInner = kWidth - 2 * kMargin;
constexpr short kPromptTop = 8, kPromptHeight = 8;
constexpr short kEditTop = kPromptTop + kPromptHeight + 5, kEditHeight = 12;
constexpr short kButtonTop = kEditTop + kEditHeight + 15, kButtonWidth = 50, kButtonHeight = 14;
constexpr short kHeight = kButtonTop + kButtonHeight + 13;

// A DLGTEMPLATE with its items, as the dialog manager reads them from memory.
class DialogTemplate {
 public:
  DialogTemplate(DWORD style, DWORD exStyle, const std::string& title, short width, short height,
                 WORD items) {
    Dword(style);
    Dword(exStyle);
    words_.push_back(items);
    Rect(0, 0, width, height);
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the standard dialog class
    Text(title);
    words_.push_back(8);  // DS_SETFONT: point size, then the face
    Text("MS Shell Dlg");
  }

  // atom: 0x80 button, 0x81 edit, 0x82 static.
  void Item(DWORD style, WORD atom, const std::string& text, short x, short y, short width,
            short height, WORD id) {
    if (words_.size() % 2) words_.push_back(0);  // items start on a DWORD boundary
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    Rect(x, y, width, height);
    words_.push_back(id);
    words_.push_back(0xFFFF);
    words_.push_back(atom);
    Text(text);
    words_.push_back(0);  // no creation data
  }

  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Dword(DWORD value) {
    words_.push_back(LOWORD(value));
    words_.push_back(HIWORD(value));
  }
  void Rect(short x, short y, short width, short height) {
    for (short value : {x, y, width, height}) words_.push_back(static_cast<WORD>(value));
  }
  void Text(const std::string& text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::vector<wchar_t> wide(static_cast<std::size_t>(std::max(length, 1)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
    for (wchar_t c : wide) words_.push_back(static_cast<WORD>(c));  // ends with the zero
  }

  std::vector<WORD> words_;
};

struct DialogState {
  const std::string* title;
  const std::string* prompt;
  std::string* value;
};

void MoveBy(HWND dialog, int id, int dx, int dy) {
  const HWND control = GetDlgItem(dialog, id);
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  SetWindowPos(control, nullptr, rect.left + dx, rect.top + dy, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Grows the prompt to the lines its text wraps into and moves what lies below it down.
void FitPrompt(HWND dialog, const std::string& prompt) {
  const HWND label = GetDlgItem(dialog, kPromptId);
  RECT bounds;
  GetClientRect(label, &bounds);
  const int shown = bounds.bottom;
  const HDC dc = GetDC(label);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(label, WM_GETFONT, 0, 0)));
  DrawTextA(dc, prompt.c_str(), static_cast<int>(prompt.size()), &bounds,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(label, dc);
  const int grow = bounds.bottom - shown;
  if (grow <= 0) return;
  SetWindowPos(label, nullptr, 0, 0, bounds.right, bounds.bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (int id : {kEditId, IDOK, IDCANCEL}) MoveBy(dialog, id, 0, grow);
  RECT frame;
  GetWindowRect(dialog, &frame);
  SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + grow,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Widens the dialog so that the whole title fits in its title bar; the edit widens along and
// the buttons stay centred. The title bar's font and metrics are those of the dialog's monitor.
void FitTitle(HWND dialog, const std::string& title) {
  const int dpi = WindowDpi(dialog);
  LOGFONTW captionFont{};
  int captionButtonWidth = 0;
  if (!CaptionFontForDpi(captionFont, captionButtonWidth, dpi)) return;
  const HFONT font = CreateFontIndirectW(&captionFont);
  if (!font) return;
  const HDC dc = GetDC(dialog);
  const HGDIOBJ previous = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32A(dc, title.c_str(), static_cast<int>(title.size()), &extent);
  SelectObject(dc, previous);
  ReleaseDC(dialog, dc);
  DeleteObject(font);
  // Room for the icon, the close box and the frame on either side.
  const int needed = extent.cx + SystemMetricForDpi(SM_CXSMICON, dpi) + 2 * captionButtonWidth +
                     4 * SystemMetricForDpi(SM_CXFIXEDFRAME, dpi) + MulDiv(16, dpi, kLayerDpi);
  RECT frame;
  GetWindowRect(dialog, &frame);
  const int grow = needed - (frame.right - frame.left);
  if (grow <= 0) return;
  SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left + grow, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (int id : {kPromptId, kEditId}) {
    const HWND control = GetDlgItem(dialog, id);
    RECT rect;
    GetWindowRect(control, &rect);
    SetWindowPos(control, nullptr, 0, 0, rect.right - rect.left + grow, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  for (int id : {IDOK, IDCANCEL}) MoveBy(dialog, id, grow / 2, 0);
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
      FitTitle(dialog, *state->title);
      FitPrompt(dialog, *state->prompt);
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
  DialogTemplate dialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                        topmost ? WS_EX_TOPMOST : 0u, title, kWidth, kHeight, 4);
  dialog.Item(SS_LEFT | SS_NOPREFIX, 0x82, "", kMargin, kPromptTop, kInner, kPromptHeight,
              kPromptId);
  dialog.Item(ES_AUTOHSCROLL | ES_LEFT | WS_BORDER | WS_TABSTOP, 0x81, "", kMargin, kEditTop,
              kInner, kEditHeight, kEditId);
  const short gap = kInner - 2 * kButtonWidth;
  const short okLeft = static_cast<short>(kMargin + gap / 2 - 4);
  dialog.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 0x80, "OK", okLeft, kButtonTop, kButtonWidth,
              kButtonHeight, IDOK);
  dialog.Item(BS_PUSHBUTTON | WS_TABSTOP, 0x80, "Cancel",
              static_cast<short>(okLeft + kButtonWidth + 8), kButtonTop, kButtonWidth,
              kButtonHeight, IDCANCEL);
  std::string edited = value;
  DialogState state{&title, &prompt, &edited};
  const INT_PTR result = DialogBoxIndirectParamA(instance, dialog.Get(), owner, DialogProc,
                                                 reinterpret_cast<LPARAM>(&state));
  if (result == -1) throw Exception("Cannot show the dialog " + title);
  if (result != IDOK) return false;
  value = edited;
  return true;
}

}  // namespace win32
