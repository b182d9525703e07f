#pragma once
// The Windows system's own functions, for this backend alone: the window and the components see
// only the system's types (WindowsTypes.h), so their calls cannot go past the layer.
#include <windows.h>

#include "WindowsTypes.h"
