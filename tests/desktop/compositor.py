#!/usr/bin/python3
# A headless Wayland compositor's own side, over its session bus (DBUS_SESSION_BUS_ADDRESS):
#   compositor.py screenshot kwin|gnome-shell X Y WIDTH HEIGHT OUT.ppm
#     what the compositor shows on its screen there, from its own screenshot interface, written
#     as a binary PPM. KWin must run with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1; gnome-shell
#     answers only the owners of a few names (GNOME's screenshot tool's among them), so this
#     takes that name.
#   compositor.py leave-overview
#     gnome-shell opens its overview when it starts, over every window: waits for it and closes
#     it, as a user's first click on the desktop does.
#   compositor.py keys KEYSYM...
#     presses the keys (X keysyms, in decimal) in order and lets them go in reverse, on
#     gnome-shell's own keyboard: a shortcut of gnome-shell's, such as Alt+F4.
#   compositor.py scale SCALE
#     sets gnome-shell's one monitor to the scale (e.g. 2), as GNOME's display settings do: mutter's
#     display configuration, applied for the session (not stored).
#   compositor.py type TEXT WHEN
#     types the text (ASCII) on a keyboard of gnome-shell's own (mutter's remote desktop
#     interface: its keys go where a person's would), once the file WHEN exists; a key every
#     0.4 s, as a person types.
import os
import subprocess
import sys
import tempfile
import time

import dbus


def kwin_area(bus, x, y, width, height):
    screenshot = dbus.Interface(bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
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
    return w, h, bytes(rgb)


def gnome_shell_area(bus, x, y, width, height):
    if bus.request_name("org.gnome.Screenshot",
                        dbus.bus.NAME_FLAG_DO_NOT_QUEUE) != dbus.bus.REQUEST_NAME_REPLY_PRIMARY_OWNER:
        sys.exit("compositor.py: org.gnome.Screenshot is taken")
    screenshot = dbus.Interface(
        bus.get_object("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot"),
        "org.gnome.Shell.Screenshot")
    with tempfile.TemporaryDirectory() as folder:
        png = os.path.join(folder, "area.png")
        done, _ = screenshot.ScreenshotArea(x, y, width, height, False, png)
        if not done:
            sys.exit("compositor.py: gnome-shell took no screenshot")
        # The PNG as ImageMagick reads it, without its alpha (the screen is opaque).
        ppm = subprocess.run(["convert", png, "-alpha", "off", "ppm:-"], check=True,
                             stdout=subprocess.PIPE).stdout
    header = ppm.split(maxsplit=4)
    if header[0] != b"P6" or header[3] != b"255":
        sys.exit("compositor.py: convert wrote no 8-bit PPM")
    return int(header[1]), int(header[2]), header[4]


def screenshot(compositor, x, y, width, height, out):
    area = {"kwin": kwin_area, "gnome-shell": gnome_shell_area}[compositor]
    w, h, rgb = area(dbus.SessionBus(), x, y, width, height)
    with open(out, "wb") as file:
        file.write(b"P6\n%d %d\n255\n" % (w, h))
        file.write(rgb)


def leave_overview():
    bus = dbus.SessionBus()
    end = time.monotonic() + 60
    shown = False
    while time.monotonic() < end:
        try:
            shell = dbus.Interface(bus.get_object("org.gnome.Shell", "/org/gnome/Shell"),
                                   "org.freedesktop.DBus.Properties")
            active = bool(shell.Get("org.gnome.Shell", "OverviewActive"))
            if active:
                shown = True
                shell.Set("org.gnome.Shell", "OverviewActive", False)
            elif shown:
                return
        except dbus.exceptions.DBusException:
            pass  # the shell is not on the bus yet
        time.sleep(0.1)
    sys.exit("compositor.py: gnome-shell's overview did not come and go")


# A keyboard of gnome-shell's own: a session of mutter's remote desktop interface.
def keyboard():
    bus = dbus.SessionBus()
    remote = "org.gnome.Mutter.RemoteDesktop"
    desktop = dbus.Interface(bus.get_object(remote, "/org/gnome/Mutter/RemoteDesktop"), remote)
    session = dbus.Interface(bus.get_object(remote, desktop.CreateSession()),
                             remote + ".Session")
    session.Start()
    return session


def press_keys(keysyms):
    session = keyboard()
    for keysym, pressed in [(k, True) for k in keysyms] + [(k, False) for k in keysyms[::-1]]:
        session.NotifyKeyboardKeysym(dbus.UInt32(keysym), pressed)
    session.Stop()


def type_text(text, when):
    session = keyboard()
    # Its keyboard reaches the focused window with its first key: a Shift, which types nothing,
    # until the window has it.
    shift = dbus.UInt32(0xFFE1)
    end = time.monotonic() + 30
    while not os.path.exists(when):
        if time.monotonic() > end:
            sys.exit("compositor.py: %s did not appear" % when)
        for pressed in (True, False):
            session.NotifyKeyboardKeysym(shift, pressed)
        time.sleep(0.2)
    for character in text:
        for pressed in (True, False):  # an ASCII character is its own keysym
            session.NotifyKeyboardKeysym(dbus.UInt32(ord(character)), pressed)
        time.sleep(0.4)
    session.Stop()


def scale_monitor(scale):
    bus = dbus.SessionBus()
    name = "org.gnome.Mutter.DisplayConfig"
    config = dbus.Interface(bus.get_object(name, "/org/gnome/Mutter/DisplayConfig"), name)
    serial, monitors, logical_monitors, _ = config.GetCurrentState()
    if len(monitors) != 1 or len(logical_monitors) != 1:
        sys.exit("compositor.py: gnome-shell has %d monitors, not one" % len(monitors))
    (connector, _, _, _), modes, _ = monitors[0]
    current = [mode for mode in modes if mode[6].get("is-current")]
    if not current or not any(abs(s - scale) < 0.01 for s in current[0][5]):
        sys.exit("compositor.py: scale %g is not offered for this monitor" % scale)
    x, y, _, transform, primary, _, _ = logical_monitors[0]
    # Method 1: temporary, for this session alone.
    config.ApplyMonitorsConfig(serial, dbus.UInt32(1), [
        (x, y, dbus.Double(scale), dbus.UInt32(transform), primary,
         [(connector, current[0][0], dbus.Dictionary({}, signature="sv"))])
    ], dbus.Dictionary({}, signature="sv"))


if sys.argv[1:2] == ["screenshot"] and len(sys.argv) == 8:
    screenshot(sys.argv[2], *(int(word) for word in sys.argv[3:7]), sys.argv[7])
elif sys.argv[1:] == ["leave-overview"]:
    leave_overview()
elif sys.argv[1:2] == ["keys"] and len(sys.argv) > 2:
    press_keys([int(word) for word in sys.argv[2:]])
elif sys.argv[1:2] == ["scale"] and len(sys.argv) == 3:
    scale_monitor(float(sys.argv[2]))
elif sys.argv[1:2] == ["type"] and len(sys.argv) == 4:
    type_text(sys.argv[2], sys.argv[3])
else:
    sys.exit("usage: compositor.py screenshot kwin|gnome-shell X Y WIDTH HEIGHT OUT.ppm\n"
             "       compositor.py leave-overview\n"
             "       compositor.py keys KEYSYM...\n"
             "       compositor.py scale SCALE\n"
             "       compositor.py type TEXT WHEN")
