#pragma once
// The densities the system reports. The functions that tell them per window and per monitor exist
// only on newer Windows (8.1, 10): they are looked up when first needed, so that the program still
// starts where they are missing and imports only the DLLs every Windows has. Where they are
// missing, every answer is the system's one density.
#include "ScreenUnits.h"
#include "System.h"

namespace win32 {

using ui::kLayerDpi;  // the density the layer's units are pixels at

// The density the program started with, which the system uses for everything not per monitor.
int SystemDpi();
int MonitorDpi(HMONITOR monitor);
int PrimaryMonitorDpi();
// The density of the monitor that holds the point (the nearest one when none does).
int DpiAt(POINT point);
// The density the system lays the window out at: its monitor's.
int WindowDpi(HWND window);

// AdjustWindowRectEx at a density: the frame's metrics follow the monitor.
void AdjustFrameForDpi(RECT& frame, DWORD style, DWORD exStyle, int dpi);
// The system's caption font and metrics at a density.
bool CaptionFontForDpi(LOGFONTW& font, int& captionButtonWidth, int dpi);
int SystemMetricForDpi(int index, int dpi);

}  // namespace win32
