#!/usr/bin/python3
# A native Wayland program's window: GTK 4 on the compositor's own socket (WAYLAND_DISPLAY), not
# through Xwayland, full screen and filled with one colour, until it is ended. With --entry, a text
# box in its middle takes what is typed: its text is written to FILE at each change, and
# FILE.active is made once the window has the keyboard.
#   native-window.py RRGGBB [--entry FILE]
import os
import sys

import gi

gi.require_version("Gdk", "4.0")
gi.require_version("Gtk", "4.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

if not Gtk.init_check():
    sys.exit("native-window.py: no Wayland display")
if type(Gdk.Display.get_default()).__name__ != "GdkWaylandDisplay":
    sys.exit("native-window.py: not on Wayland")
css = Gtk.CssProvider()
css.load_from_data(("window { background: #%s; }" % sys.argv[1]).encode())
Gtk.StyleContext.add_provider_for_display(Gdk.Display.get_default(), css,
                                          Gtk.STYLE_PROVIDER_PRIORITY_USER)
window = Gtk.Window(title="native full screen")
if sys.argv[2:3] == ["--entry"]:
    path = sys.argv[3]

    def write(name, text):
        with open(name + ".part", "w") as file:
            file.write(text)
        os.replace(name + ".part", name)

    def active(*_):
        if window.is_active() and not os.path.exists(path + ".active"):
            write(path + ".active", "")

    entry = Gtk.Entry(halign=Gtk.Align.CENTER, valign=Gtk.Align.CENTER)
    entry.connect("changed", lambda *_: write(path, entry.get_text()))
    window.set_child(entry)
    window.connect("notify::is-active", active)
window.fullscreen()
window.present()
GLib.MainLoop().run()
