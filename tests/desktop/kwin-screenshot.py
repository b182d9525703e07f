#!/usr/bin/python3
# What KWin (Wayland) shows on its screen, as its own screenshot interface hands it over: an area
# of it, written as a binary PPM. KWin must run with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1, and
# DBUS_SESSION_BUS_ADDRESS name its session bus.
#   kwin-screenshot.py X Y WIDTH HEIGHT OUT.ppm
import os
import sys

import dbus

x, y, width, height = (int(word) for word in sys.argv[1:5])
screenshot = dbus.Interface(
    dbus.SessionBus().get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
    "org.kde.KWin.ScreenShot2")
reading, writing = os.pipe()
meta = screenshot.CaptureArea(x, y, width, height, {"native-resolution": True},
                              dbus.types.UnixFd(writing))
os.close(writing)
data = bytearray()
while chunk := os.read(reading, 1 << 20):
    data += chunk
# QImage's 32-bit formats: one 32-bit word a pixel, 0xAARRGGBB, little-endian in memory.
w, h, stride = int(meta["width"]), int(meta["height"]), int(meta["stride"])
rgb = bytearray()
for row in range(h):
    line = data[row * stride:row * stride + 4 * w]
    for i in range(0, 4 * w, 4):
        rgb += bytes((line[i + 2], line[i + 1], line[i]))
with open(sys.argv[5], "wb") as out:
    out.write(b"P6\n%d %d\n255\n" % (w, h))
    out.write(rgb)
