#include "InputDialog.h"

#include <algorithm>
#include <vector>

#include "BoxLayout.h"
#include "BoxPlacement.h"
#include "Dpi.h"
#include "SysUtils.h"

namespace win32 {
namespace {

constexpr int kPromptId = 100;
constexpr int kEditId = 101;

// Laid out (ui::LayOutQuery) in dialog units, which follow the dialog font and so the density of
// the monitor the dialog opens on (a per-monitor v2 program's dialogs are scaled to it by the
// system); fitted to its title and prompt (ui::FitQuery) in pixels once made.
constexpr ui::QueryMetrics kMetrics{.Margin = 8,
                                    .Width = 180,
                                    .PromptHeight = 8,
                                    .PromptGap = 5,
                                    .EditHeight = 12,
                                    .ButtonsGap = 15,
                                    .Button = {50, 14},
                                    .ButtonSpacing = 8,
                                    .BottomMargin = 13,
                                    .ButtonsCentred = true};

// A DLGTEMPLATE with its items, as the dialog manager reads them from memory.
class DialogTemplate {
 public:
  DialogTemplate(DWORD style, DWORD exStyle, const std::string& title, ui::Extent size,
                 WORD items) {
    Dword(style);
    Dword(exStyle);
    words_.push_back(items);
    Rect({0, 0, size.Width, size.Height});
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the standard dialog class
    Text(title);
    words_.push_back(8);  // DS_SETFONT: point size, then the face
    Text("MS Shell Dlg");
  }

  // atom: 0x80 button, 0x81 edit, 0x82 static.
  void Item(DWORD style, WORD atom, const std::string& text, const ui::Rect& place, WORD id) {
    if (words_.size() % 2) words_.push_back(0);  // items start on a DWORD boundary
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    Rect(place);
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
  void Rect(const ui::Rect& r) {
    for (int value : {r.Left, r.Top, r.Width, r.Height})
      words_.push_back(static_cast<WORD>(static_cast<short>(value)));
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

// A control's place in the dialog's client area, in pixels.
ui::Rect ControlPlace(HWND dialog, int id) {
  RECT rect;
  GetWindowRect(GetDlgItem(dialog, id), &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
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
  // Room for the icon, the close box and the frame on either side.
  return extent.cx + SystemMetricForDpi(SM_CXSMICON, dpi) + 2 * captionButtonWidth +
         4 * SystemMetricForDpi(SM_CXFIXEDFRAME, dpi) + MulDiv(16, dpi, kLayerDpi);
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
      ui::FitQuery(made, kMetrics.ButtonsCentred, TitleNeeds(dialog, title),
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
  const ui::QueryLayout layout = ui::LayOutQuery(kMetrics);
  DialogTemplate dialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                        topmost ? WS_EX_TOPMOST : 0u, title, layout.Dialog, 4);
  dialog.Item(SS_LEFT | SS_NOPREFIX, 0x82, "", layout.Prompt, kPromptId);
  dialog.Item(ES_AUTOHSCROLL | ES_LEFT | WS_BORDER | WS_TABSTOP, 0x81, "", layout.Edit, kEditId);
  dialog.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 0x80, "OK", layout.Ok, IDOK);
  dialog.Item(BS_PUSHBUTTON | WS_TABSTOP, 0x80, "Cancel", layout.Cancel, IDCANCEL);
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
