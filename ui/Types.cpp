/*
 * Turns system colours into fixed values, black unless listed; others pass through.
 */
#include "Types.h"

TColor ColorToRGB(TColor color) {
  if ((color & clSystemColor) == 0) return color;
  switch (color) {
    case clBtnFace:
      return 0x00F0F0F0;
    case clWindowText:
      return clBlack;
    default:
      return clBlack;
  }
}
