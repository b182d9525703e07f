// Reads what Windows reports about a running Dorvane, for the end-to-end tests: one "key=value"
// line per fact on stdout. Usage: dorvane_probe COMMAND, where COMMAND is
//   window                 the clock's window, its owner and its label
//   colours                the system's colours the form is painted in
//   cover L T W H          shows another program's always-on-top window there until ended
//   dialog                 the dialog or message box on top: title, place, controls
//   close-dialog           sends WM_CLOSE to the dialog or message box on top, as Windows does
//   menu                   the open popup menu: place and rows
//   resources EXE          the icon and version resources of the program file
//   count                  how many clock windows there are
//   stacking               the clock's shown windows as Windows stacks them, top first
//   zorder                 every shown top-level window, top first, and the foreground window
//   typed CLASS            the text in the edit control of another program's window
//   dpi-changed DPI L T R B  sends the clock WM_DPICHANGED with this rectangle
//   display-changed        broadcasts WM_DISPLAYCHANGE
//   move LEFT TOP          moves the clock's window
//   hold-desktop FILE      keeps Wine's desktop open until ended; writes FILE once it does
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// WM_GETTEXT reaches into the other process; GetWindowText would not ask an edit control.
std::string TextOf(HWND window) {
  char text[512] = {};
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                      SMTO_ABORTIFHUNG, 2000, &ignored);
  return text;
}

// The keyboard focus of the thread that owns the window.
HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

std::string ClassOf(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// Line breaks shown as "|", so that each fact stays on one line.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = '|';
  return text;
}

void PrintRect(const char* key, const RECT& rect) {
  std::printf("%s=%ld,%ld,%ld,%ld\n", key, rect.left, rect.top, rect.right, rect.bottom);
}

HWND TheForm() {
  return FindWindowA("TForm", nullptr);
}

int Window() {
  const HWND form = TheForm();
  if (!form) {
    std::printf("form=none\n");
    return 1;
  }
  RECT rect;
  GetWindowRect(form, &rect);
  PrintRect("rect", rect);
  const LONG style = GetWindowLongA(form, GWL_STYLE);
  const LONG exStyle = GetWindowLongA(form, GWL_EXSTYLE);
  std::printf("visible=%d\n", IsWindowVisible(form) ? 1 : 0);
  const auto bits = static_cast<DWORD>(style);
  std::printf("popup=%d\n", (bits & WS_POPUP) && !(bits & (WS_CAPTION | WS_THICKFRAME)) ? 1 : 0);
  std::printf("topmost=%d\n", exStyle & WS_EX_TOPMOST ? 1 : 0);
  std::printf("layered=%d\n", exStyle & WS_EX_LAYERED ? 1 : 0);
  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
  if (GetLayeredWindowAttributes(form, &key, &alpha, &flags))
    std::printf("alpha=%u\nkey=%06lx\nlayered_flags=%lu\n", alpha, key, flags);
  std::printf("toolwindow=%d\n", exStyle & WS_EX_TOOLWINDOW ? 1 : 0);
  const HWND owner = GetWindow(form, GW_OWNER);
  std::printf("owner_class=%s\n", owner ? ClassOf(owner).c_str() : "none");
  if (const HWND application = FindWindowA("TApplication", nullptr)) {
    std::printf("application_visible=%d\n", IsWindowVisible(application) ? 1 : 0);
    std::printf("application_toolwindow=%d\n",
                GetWindowLongA(application, GWL_EXSTYLE) & WS_EX_TOOLWINDOW ? 1 : 0);
    std::printf("application_text=%s\n", TextOf(application).c_str());
  }
  const HWND label = FindWindowExA(form, nullptr, "TLabel", nullptr);
  if (label) {
    std::printf("label=%s\n", TextOf(label).c_str());
    GetWindowRect(label, &rect);
    PrintRect("label_rect", rect);
  }
  std::printf("foreground=%s\n", ClassOf(GetForegroundWindow()).c_str());
  return 0;
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  const std::string kind = ClassOf(child);
  std::printf("control=%s:%s\n", kind.c_str(), OneLine(TextOf(child)).c_str());
  if (_stricmp(kind.c_str(), "Edit") == 0) {
    DWORD start = 0, end = 0;
    SendMessageA(child, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    std::printf("edit_selection=%lu,%lu\n", start, end);
    std::printf("edit_limit=%ld\n", static_cast<long>(SendMessageA(child, EM_GETLIMITTEXT, 0, 0)));
    std::printf("edit_focused=%d\n", FocusOf(child) == child ? 1 : 0);
  }
  if (_stricmp(kind.c_str(), "Button") == 0) {
    if ((GetWindowLongA(child, GWL_STYLE) & 0xF) == BS_DEFPUSHBUTTON)
      std::printf("default_button=%s\n", TextOf(child).c_str());
    RECT rect;
    GetWindowRect(child, &rect);
    std::printf("button_rect=%s:%ld,%ld,%ld,%ld\n", TextOf(child).c_str(), rect.left, rect.top,
                rect.right, rect.bottom);
  }
  return TRUE;
}

int Dialog() {
  const HWND dialog = FindWindowA("#32770", nullptr);
  if (!dialog || !IsWindowVisible(dialog)) {
    std::printf("dialog=none\n");
    return 1;
  }
  std::printf("title=%s\n", TextOf(dialog).c_str());
  RECT rect;
  GetWindowRect(dialog, &rect);
  PrintRect("rect", rect);
  std::printf("screen=%d,%d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  const HWND owner = GetWindow(dialog, GW_OWNER);
  std::printf("owner_class=%s\n", owner ? ClassOf(owner).c_str() : "none");
  const HWND form = TheForm();
  std::printf("form_enabled=%d\n", form && IsWindowEnabled(form) ? 1 : 0);
  std::printf("foreground=%s\n", ClassOf(GetForegroundWindow()).c_str());
  EnumChildWindows(dialog, PrintChild, 0);
  return 0;
}

int CloseDialog() {
  const HWND dialog = FindWindowA("#32770", nullptr);
  if (!dialog || !IsWindowVisible(dialog)) return 1;
  return PostMessageA(dialog, WM_CLOSE, 0, 0) ? 0 : 1;
}

int Menu() {
  const HWND menu = FindWindowA("#32768", nullptr);
  if (!menu || !IsWindowVisible(menu)) {
    std::printf("menu=none\n");
    return 1;
  }
  RECT rect;
  GetWindowRect(menu, &rect);
  PrintRect("rect", rect);
  const auto handle = reinterpret_cast<HMENU>(SendMessageA(menu, MN_GETHMENU, 0, 0));
  const int rows = handle ? GetMenuItemCount(handle) : -1;
  std::printf("rows=%d\n", rows);
  for (int row = 0; row < rows; ++row) {
    char caption[256] = {};
    GetMenuStringA(handle, static_cast<UINT>(row), caption, sizeof caption, MF_BYPOSITION);
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    GetMenuItemInfoA(handle, static_cast<UINT>(row), TRUE, &info);
    RECT item{};
    GetMenuItemRect(nullptr, handle, static_cast<UINT>(row), &item);
    std::printf(
        "row=%d|%s|%s%s%s%s|%ld,%ld,%ld,%ld\n", row, caption,
        info.fType & MFT_SEPARATOR ? "separator " : "", info.fType & MFT_RADIOCHECK ? "radio " : "",
        info.fState & MFS_CHECKED ? "checked " : "", info.fState & MFS_GRAYED ? "grayed " : "",
        item.left, item.top, item.right, item.bottom);
  }
  return 0;
}

int Resources(const char* path) {
  const HMODULE module =
      LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) {
    std::printf("module=none\n");
    return 1;
  }
  // The icon group: a header of three WORDs, then one 14-byte entry per image.
  if (const HRSRC group = FindResourceA(module, "MAINICON", MAKEINTRESOURCEA(14))) {
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
    WORD count = 0;
    std::memcpy(&count, data + 4, sizeof count);
    std::printf("icon_images=%u\n", count);
    for (WORD i = 0; i < count; ++i) {
      const BYTE* entry = data + 6 + 14 * i;
      WORD bits = 0;
      std::memcpy(&bits, entry + 6, sizeof bits);
      std::printf("icon=%ux%ux%u\n", entry[0] ? entry[0] : 256, entry[1] ? entry[1] : 256, bits);
    }
  } else {
    std::printf("icon_images=0\n");
  }
  std::printf("manifest=%d\n",
              FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24)) ? 1 : 0);
  FreeLibrary(module);

  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
  std::vector<BYTE> version(size);
  if (!size || !GetFileVersionInfoA(path, 0, size, version.data())) {
    std::printf("version=none\n");
    return 0;
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueA(version.data(), "\\", reinterpret_cast<void**>(&fixed), &length))
    std::printf("file_version=%u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS),
                LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS),
                LOWORD(fixed->dwFileVersionLS));
  for (const char* name : {"ProductName", "FileVersion", "OriginalFilename"}) {
    char* text = nullptr;
    const std::string key = std::string("\\StringFileInfo\\040904E4\\") + name;
    if (VerQueryValueA(version.data(), key.c_str(), reinterpret_cast<void**>(&text), &length))
      std::printf("%s=%s\n", name, text);
  }
  return 0;
}

BOOL CALLBACK CountForm(HWND window, LPARAM count) {
  if (ClassOf(window) == "TForm" && IsWindowVisible(window)) ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// The classes of the clock thread's visible top-level windows, in z-order, the topmost first:
// what Windows paints above what, whatever the X server shows under Wine.
int Stacking() {
  const HWND form = TheForm();
  if (!form) return 1;
  const DWORD thread = GetWindowThreadProcessId(form, nullptr);
  std::string order;
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT))
    if (IsWindowVisible(window) && GetWindowThreadProcessId(window, nullptr) == thread) {
      if (!order.empty()) order.push_back(',');
      order.append(ClassOf(window));
    }
  std::printf("stacking=%s\n", order.c_str());
  return 0;
}

// Every visible top-level window as Windows stacks them, the topmost first, one line each:
// "window=CLASS|TITLE|topmost" (or "|normal"); then the foreground window and the window active
// in its thread. Above whatever the X server shows under Wine: Windows' own view of who covers
// whom, and who has the keyboard.
int ZOrder() {
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (!IsWindowVisible(window)) continue;
    char title[256] = {};
    GetWindowTextA(window, title, sizeof title);
    std::printf("window=%s|%s|%s\n", ClassOf(window).c_str(), OneLine(title).c_str(),
                GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST ? "topmost" : "normal");
  }
  const HWND foreground = GetForegroundWindow();
  std::printf("foreground=%s\n", foreground ? ClassOf(foreground).c_str() : "none");
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  const bool known = GetGUIThreadInfo(0, &info) && info.hwndActive;
  std::printf("active=%s\n", known ? ClassOf(info.hwndActive).c_str() : "none");
  return 0;
}

// What the user typed into another program, e.g. Notepad, while the clock ran.
int Typed(const char* windowClass) {
  const HWND window = FindWindowA(windowClass, nullptr);
  const HWND edit = window ? FindWindowExA(window, nullptr, "Edit", nullptr) : nullptr;
  if (!edit) {
    std::printf("typed=none\n");
    return 1;
  }
  std::printf("typed=%s\n", OneLine(TextOf(edit)).c_str());
  return 0;
}

// What Windows sends when the clock's monitor changes density, which Wine never does itself:
// WM_DPICHANGED with the density and a suggested rectangle. The message carries the rectangle's
// address; whether or not the system copies it across, the clock reads the same rectangle, for it
// lies at the same address in both processes.
int DpiChanged(int dpi, const RECT& suggested) {
  const HWND form = TheForm();
  if (!form) return 1;
  DWORD process = 0;
  GetWindowThreadProcessId(form, &process);
  const HANDLE clock = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, process);
  if (!clock) return 1;
  void* shared = nullptr;
  for (int attempt = 0; attempt < 16 && !shared; ++attempt) {
    void* remote =
        VirtualAllocEx(clock, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote && VirtualAlloc(remote, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE))
      shared = remote;
  }
  if (!shared || !WriteProcessMemory(clock, shared, &suggested, sizeof suggested, nullptr))
    return 1;
  std::memcpy(shared, &suggested, sizeof suggested);
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(shared),
                      SMTO_ABORTIFHUNG, 5000, &ignored);
  CloseHandle(clock);
  return 0;
}

// What Windows sends every top-level window when a monitor comes, goes or changes resolution.
int DisplayChanged() {
  DWORD_PTR ignored = 0;
  const LPARAM size = MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  return SendMessageTimeoutA(HWND_BROADCAST, WM_DISPLAYCHANGE, 32, size, SMTO_ABORTIFHUNG, 5000,
                             &ignored)
             ? 0
             : 1;
}

// Moves the clock's window as another program or the system would.
int Move(int left, int top) {
  const HWND form = TheForm();
  return form && SetWindowPos(form, nullptr, left, top, 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE)
             ? 0
             : 1;
}

// Another program's always-on-top window, white, titled "cover", shown until the probe is ended.
int Cover(int left, int top, int width, int height) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = "DorvaneProbeCover";
  if (!RegisterClassA(&windowClass)) return 1;
  const HWND window =
      CreateWindowExA(WS_EX_TOPMOST, windowClass.lpszClassName, "cover", WS_POPUP | WS_VISIBLE,
                      left, top, width, height, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) return 1;
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return 0;
}

// Keeps Wine's desktop open, as Windows' shell keeps its own, until the probe is ended. Wine closes
// a desktop one second after the last program on it ends, and a program that starts just then
// finds it closing and never shows. A hidden window makes the probe one of the desktop's users;
// the file it then writes says so.
int HoldDesktop(const char* heldFile) {
  const HWND window = CreateWindowExA(0, "STATIC", "desktop held", WS_POPUP, 0, 0, 1, 1, nullptr,
                                      nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!window) return 1;
  FILE* held = std::fopen(heldFile, "w");
  if (!held) return 1;
  std::fclose(held);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);  // "\n", not "\r\n", for the test script
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "window") return Window();
  if (command == "dialog") return Dialog();
  if (command == "close-dialog") return CloseDialog();
  if (command == "menu") return Menu();
  if (command == "resources" && argc > 2) return Resources(argv[2]);
  if (command == "stacking") return Stacking();
  if (command == "zorder") return ZOrder();
  if (command == "typed" && argc > 2) return Typed(argv[2]);
  if (command == "dpi-changed" && argc > 6)
    return DpiChanged(std::atoi(argv[2]), RECT{std::atoi(argv[3]), std::atoi(argv[4]),
                                               std::atoi(argv[5]), std::atoi(argv[6])});
  if (command == "display-changed") return DisplayChanged();
  if (command == "hold-desktop" && argc > 2) return HoldDesktop(argv[2]);
  if (command == "move" && argc > 3) return Move(std::atoi(argv[2]), std::atoi(argv[3]));
  if (command == "cover" && argc > 5)
    return Cover(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
  if (command == "colours") {
    // The common controls of the probe's manifest, loaded as the program's windows load them. In
    // a fresh Wine prefix that first load activates Wine's theme and its colours for the user;
    // this run still reads the colours from before (the tests boot a prefix with one such run).
    if (!LoadLibraryW(L"comctl32.dll")) return 1;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    std::printf("face=%d,%d,%d\n", GetRValue(face), GetGValue(face), GetBValue(face));
    return 0;
  }
  if (command == "count") {
    int count = 0;
    EnumWindows(CountForm, reinterpret_cast<LPARAM>(&count));
    std::printf("forms=%d\n", count);
    return 0;
  }
  std::fprintf(stderr,
               "usage: dorvane_probe window|colours|cover L T W H|dialog|close-dialog|menu|"
               "count|stacking|zorder|typed CLASS|resources EXE|dpi-changed DPI LEFT TOP RIGHT "
               "BOTTOM|display-changed|move LEFT TOP|hold-desktop FILE\n");
  return 2;
}
