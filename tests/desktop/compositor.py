#!/usr/bin/python3
# A compositor's own side, over its session bus (DBUS_SESSION_BUS_ADDRESS): a headless Wayland
# compositor's, and mutter's in its X11 mode (monitors):
#   compositor.py screenshot kwin|gnome-shell X Y WIDTH HEIGHT OUT.ppm
#     what the compositor shows on its screen there, from its own screenshot interface, written
#     as a binary PPM. KWin must run with KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1; gnome-shell
#     answers only the owners of a few names (GNOME's screenshot tool's among them), so this
#     takes that name.
#   compositor.py leave-overview
#     gnome-shell opens its overview when it starts, over every window: waits for it and closes
#     it, as a user's first click on the desktop does.
#   compositor.py keys KEYSYM...
#     presses the keys (X keysyms, in decimal) in order and lets them go in reverse, on the
#     compositor's own keyboard: a shortcut of its own, such as Alt+F4.
#   compositor.py click X Y
#     clicks KWin's own pointer's left button at X, Y (the output's logical pixels): a button of a
#     title bar KWin draws.
#   compositor.py scale SCALE
#     sets gnome-shell's one monitor to the scale (e.g. 2), as GNOME's display settings do: mutter's
#     display configuration, applied for the session (not stored).
#   compositor.py monitors
#     mutter's own monitors (its display configuration's logical monitors), one a line: X Y WIDTH
#     HEIGHT PRIMARY (1 or 0), WIDTH and HEIGHT those of its first monitor's current mode.
#   compositor.py type TEXT WHEN
#     types the text (ASCII) on a keyboard of the compositor's own (mutter's remote desktop
#     interface, KWin's fake input: their keys go where a person's would), once the file WHEN
#     exists; a key every 0.4 s, as a person types.
import os
import socket
import struct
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
class GnomeShellKeyboard:
    def __init__(self, bus):
        remote = "org.gnome.Mutter.RemoteDesktop"
        desktop = dbus.Interface(bus.get_object(remote, "/org/gnome/Mutter/RemoteDesktop"), remote)
        self.session = dbus.Interface(bus.get_object(remote, desktop.CreateSession()),
                                      remote + ".Session")
        self.session.Start()

    def key(self, keysym, pressed):
        self.session.NotifyKeyboardKeysym(dbus.UInt32(keysym), pressed)

    def close(self):
        self.session.Stop()


# The Linux input codes of the keys typed here (a US layout): letters, digits and a few others, by
# X keysym.
KEY_CODES = {
    **{ord(c): code for code, c in enumerate("1234567890", 2)},
    **{ord(c): code for code, c in enumerate("qwertyuiop", 16)},
    **{ord(c): code for code, c in enumerate("asdfghjkl", 30)},
    **{ord(c): code for code, c in enumerate("zxcvbnm", 44)},
    ord(" "): 57, 0xFF0D: 28, 0xFF1B: 1, 0xFFE1: 42, 0xFFE3: 29, 0xFFE9: 56,  # Return Esc Shift Ctrl Alt
    **{0xFFBE + i: code for i, code in enumerate([59, 60, 61, 62, 63, 64, 65, 66, 67, 68])},  # F1-F10
}


class Wayland:
    """Just enough of the Wayland wire protocol for one global's requests: messages of 32-bit
    words on the compositor's socket (the protocol's own encoding, native byte order)."""

    def __init__(self):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(os.path.join(os.environ["XDG_RUNTIME_DIR"],
                                         os.environ["WAYLAND_DISPLAY"]))
        self.received = b""
        self.last_id = 1  # 1 is the display
        self.globals = {}
        self.registry = self.new_id()
        self.send(1, 1, struct.pack("=I", self.registry))  # wl_display.get_registry
        self.roundtrip()

    def new_id(self):
        self.last_id += 1
        return self.last_id

    def send(self, target, opcode, arguments=b""):
        self.socket.sendall(struct.pack("=II", target, (8 + len(arguments)) << 16 | opcode) +
                            arguments)

    @staticmethod
    def string(text):
        data = text.encode() + b"\0"
        return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)

    def roundtrip(self):
        """Waits until the compositor has handled every request sent so far."""
        callback = self.new_id()
        self.send(1, 0, struct.pack("=I", callback))  # wl_display.sync
        while True:
            while len(self.received) < 8 or len(self.received) < struct.unpack_from(
                    "=I", self.received, 4)[0] >> 16:
                chunk = self.socket.recv(65536)
                if not chunk:
                    sys.exit("compositor.py: the compositor closed its socket")
                self.received += chunk
            sender, word = struct.unpack_from("=II", self.received)
            size, opcode = word >> 16, word & 0xFFFF
            body, self.received = self.received[8:size], self.received[size:]
            if sender == 1 and opcode == 0:  # wl_display.error
                code, length = struct.unpack_from("=II", body, 4)
                sys.exit("compositor.py: Wayland error %d: %s" %
                         (code, body[12:12 + length - 1].decode(errors="replace")))
            if sender == self.registry and opcode == 0:  # wl_registry.global
                name, length = struct.unpack_from("=II", body)
                interface = body[8:8 + length - 1].decode()
                version = struct.unpack_from("=I", body, 8 + length + (-length % 4))[0]
                self.globals[interface] = (name, version)
            if sender == callback:  # wl_callback.done
                return

    def bind(self, interface, version):
        if interface not in self.globals or self.globals[interface][1] < version:
            sys.exit("compositor.py: the compositor offers no %s version %d" % (interface, version))
        new = self.new_id()
        self.send(self.registry, 0, struct.pack("=I", self.globals[interface][0]) +
                  self.string(interface) + struct.pack("=II", version, new))
        return new


# A keyboard of KWin's own: its fake input protocol, which KDE's remote input uses. KWin offers
# it to KDE's own programs alone, and to every program when it runs with
# KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
class KWinKeyboard:  # and its pointer
    def __init__(self):
        self.wayland = Wayland()
        self.device = self.wayland.bind("org_kde_kwin_fake_input", 4)
        self.wayland.send(self.device, 0,  # authenticate
                          Wayland.string("dorvane tests") + Wayland.string("typing in a test"))

    def key(self, keysym, pressed):
        if keysym not in KEY_CODES:
            sys.exit("compositor.py: no key for keysym %#x" % keysym)
        self.wayland.send(self.device, 10, struct.pack("=II", KEY_CODES[keysym], int(pressed)))
        self.wayland.roundtrip()

    def close(self):
        self.wayland.roundtrip()


def click(x, y):
    """A click of KWin's own pointer's left button at X, Y (in the output's logical pixels)."""
    if not dbus.SessionBus().name_has_owner("org.kde.KWin"):
        sys.exit("compositor.py: KWin does not run on this session bus")
    device = KWinKeyboard()
    fixed = lambda value: struct.pack("=i", value * 256)
    device.wayland.send(device.device, 9, fixed(x) + fixed(y))  # pointer_motion_absolute
    for pressed in (1, 0):
        device.wayland.send(device.device, 2, struct.pack("=II", 0x110, pressed))  # BTN_LEFT
        device.wayland.roundtrip()
    device.close()


def keyboard():
    bus = dbus.SessionBus()
    if bus.name_has_owner("org.gnome.Mutter.RemoteDesktop"):
        return GnomeShellKeyboard(bus)
    if bus.name_has_owner("org.kde.KWin"):
        return KWinKeyboard()
    sys.exit("compositor.py: neither gnome-shell nor KWin runs on this session bus")


def press_keys(keysyms):
    board = keyboard()
    for keysym, pressed in [(k, True) for k in keysyms] + [(k, False) for k in keysyms[::-1]]:
        board.key(keysym, pressed)
    board.close()


def type_text(text, when):
    board = keyboard()
    # Its keyboard reaches the focused window with its first key: a Shift, which types nothing,
    # until the window has it.
    shift = 0xFFE1
    end = time.monotonic() + 30
    while not os.path.exists(when):
        if time.monotonic() > end:
            sys.exit("compositor.py: %s did not appear" % when)
        for pressed in (True, False):
            board.key(shift, pressed)
        time.sleep(0.2)
    for character in text:
        for pressed in (True, False):  # an ASCII character is its own keysym
            board.key(ord(character), pressed)
        time.sleep(0.4)
    board.close()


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


def monitors():
    bus = dbus.SessionBus()
    name = "org.gnome.Mutter.DisplayConfig"
    config = dbus.Interface(bus.get_object(name, "/org/gnome/Mutter/DisplayConfig"), name)
    _, physical, logical_monitors, _ = config.GetCurrentState()
    modes = {}
    for (connector, _, _, _), its_modes, _ in physical:
        current = [mode for mode in its_modes if mode[6].get("is-current")]
        if current:
            modes[str(connector)] = (int(current[0][1]), int(current[0][2]))
    for x, y, _, _, primary, shown, _ in logical_monitors:
        connector = str(shown[0][0])
        if connector not in modes:
            sys.exit("compositor.py: monitor %s has no current mode" % connector)
        width, height = modes[connector]
        print(int(x), int(y), width, height, 1 if primary else 0)


if sys.argv[1:2] == ["screenshot"] and len(sys.argv) == 8:
    screenshot(sys.argv[2], *(int(word) for word in sys.argv[3:7]), sys.argv[7])
elif sys.argv[1:] == ["leave-overview"]:
    leave_overview()
elif sys.argv[1:2] == ["keys"] and len(sys.argv) > 2:
    press_keys([int(word) for word in sys.argv[2:]])
elif sys.argv[1:2] == ["click"] and len(sys.argv) == 4:
    click(int(sys.argv[2]), int(sys.argv[3]))
elif sys.argv[1:2] == ["scale"] and len(sys.argv) == 3:
    scale_monitor(float(sys.argv[2]))
elif sys.argv[1:2] == ["type"] and len(sys.argv) == 4:
    type_text(sys.argv[2], sys.argv[3])
elif sys.argv[1:] == ["monitors"]:
    monitors()
else:
    sys.exit("usage: compositor.py screenshot kwin|gnome-shell X Y WIDTH HEIGHT OUT.ppm\n"
             "       compositor.py leave-overview\n"
             "       compositor.py keys KEYSYM...\n"
             "       compositor.py click X Y\n"
             "       compositor.py scale SCALE\n"
             "       compositor.py monitors\n"
             "       compositor.py type TEXT WHEN")
