/*
 * Finds the density of a monitor, point or window, and frame, font and metric sizes for a given
 * density. The newer system functions are looked up by name at run time, since older Windows lacks
 * them, and each result is kept in a static. Without a usable answer, a window takes its monitor's
 * density, a monitor the system's, and the system kLayerDpi; the size functions turn to older
 * calls that take no density.
 */
#include "Dpi.h"

#include "SystemFunction.h"

namespace win32 {
namespace {

// The declarations of the system's headers, for their types only: nothing here is linked.
using GetDpiForWindowFunction = decltype(::GetDpiForWindow);
using AdjustWindowRectExForDpiFunction = decltype(::AdjustWindowRectExForDpi);
using SystemParametersInfoForDpiFunction = decltype(::SystemParametersInfoForDpi);
using GetSystemMetricsForDpiFunction = decltype(::GetSystemMetricsForDpi);
// shellscalingapi.h's GetDpiForMonitor, with MDT_EFFECTIVE_DPI (0): the density the user chose.
using GetDpiForMonitorFunction = HRESULT WINAPI(HMONITOR, int, UINT*, UINT*);
constexpr int kEffectiveDpi = 0;

}  // namespace

int SystemDpi() {
  // Asked once, on the first call, and kept for the life of the process: a later change of density
  // does not show here.
  static const int dpi = [] {
    int found = kLayerDpi;
    if (HDC screen = GetDC(nullptr)) {
      found = GetDeviceCaps(screen, LOGPIXELSY);
      ReleaseDC(nullptr, screen);
    }
    return ui::PlausibleDpi(found) ? found : kLayerDpi;
  }();
  return dpi;
}

int MonitorDpi(HMONITOR monitor) {
  static GetDpiForMonitorFunction* const getDpiForMonitor =
      Lookup<GetDpiForMonitorFunction>("shcore.dll", "GetDpiForMonitor");
  UINT x = 0, y = 0;
  // The function fills both axes, but only the vertical density, y, is checked and returned.
  if (monitor && getDpiForMonitor && SUCCEEDED(getDpiForMonitor(monitor, kEffectiveDpi, &x, &y)) &&
      ui::PlausibleDpi(static_cast<int>(y)))
    return static_cast<int>(y);
  return SystemDpi();
}

int PrimaryMonitorDpi() {
  // Windows puts the primary monitor's top left corner at 0,0, so this point finds it.
  return MonitorDpi(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

int DpiAt(POINT point) {
  return MonitorDpi(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST));
}

int WindowDpi(HWND window) {
  static GetDpiForWindowFunction* const getDpiForWindow =
      Lookup<GetDpiForWindowFunction>("user32.dll", "GetDpiForWindow");
  if (getDpiForWindow) {
    const int dpi = static_cast<int>(getDpiForWindow(window));
    if (ui::PlausibleDpi(dpi)) return dpi;
  }
  return MonitorDpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

void AdjustFrameForDpi(RECT& frame, DWORD style, DWORD exStyle, int dpi) {
  static AdjustWindowRectExForDpiFunction* const adjustForDpi =
      Lookup<AdjustWindowRectExForDpiFunction>("user32.dll", "AdjustWindowRectExForDpi");
  // The frame goes in as a client area and comes out as the whole window; FALSE means no menu bar
  // is counted.
  if (adjustForDpi && adjustForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi))) return;
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
}

bool CaptionFontForDpi(LOGFONTW& font, int& captionButtonWidth, int dpi) {
  static SystemParametersInfoForDpiFunction* const forDpi =
      Lookup<SystemParametersInfoForDpiFunction>("user32.dll", "SystemParametersInfoForDpi");
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  const bool got =
      forDpi ? forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, static_cast<UINT>(dpi))
             : SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  // On failure font and captionButtonWidth keep what the caller had in them.
  if (!got) return false;
  font = metrics.lfCaptionFont;
  captionButtonWidth = metrics.iCaptionWidth;
  return true;
}

int SystemMetricForDpi(int index, int dpi) {
  static GetSystemMetricsForDpiFunction* const forDpi =
      Lookup<GetSystemMetricsForDpiFunction>("user32.dll", "GetSystemMetricsForDpi");
  return forDpi ? forDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

}  // namespace win32
