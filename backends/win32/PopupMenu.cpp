// The context menu.
#include "SysUtils.h"
#include "Win32Backend.h"

namespace win32 {

std::optional<std::size_t> Win32Backend::TrackPopupMenu(const std::vector<ui::MenuRow>& rows, int x,
                                                        int y) {
  const HMENU menu = CreatePopupMenu();
  if (!menu) throw Exception("Cannot make the menu");
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const ui::MenuRow& item = rows[row];
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID;
    info.wID = static_cast<UINT>(row + 1);
    if (item.Separator) {
      info.fType = MFT_SEPARATOR;
    } else {
      info.fMask |= MIIM_STATE | MIIM_STRING;
      info.fType = MFT_STRING | (item.RadioItem ? MFT_RADIOCHECK : 0u);
      info.fState = (item.Checked ? MFS_CHECKED : 0u) | (item.Enabled ? 0u : MFS_GRAYED);
      info.dwTypeData = const_cast<char*>(item.Caption.c_str());
    }
    InsertMenuItemA(menu, static_cast<UINT>(row), TRUE, &info);
  }
  // The owner is made foreground first, or the menu would not close when the user clicks away.
  const HWND owner = lastMouseForm_ ? lastMouseForm_ : ApplicationWindow();
  SetForegroundWindow(owner);
  // The system keeps the menu on the screen, opening it up or to the left near the edges.
  const PopupOpen open(*this);
  const BOOL chosen =
      ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, Units().ToScreenX(x),
                       Units().ToScreenY(y), 0, owner, nullptr);
  PostMessageA(owner, WM_NULL, 0, 0);
  DestroyMenu(menu);
  if (chosen <= 0) return std::nullopt;
  return static_cast<std::size_t>(chosen - 1);
}

}  // namespace win32
