#!/usr/bin/python3
# Input and screenshots for a headless Mutter through its own D-Bus services, as a remote
# desktop client uses them: keys and the pointer through org.gnome.Mutter.RemoteDesktop, the
# output through org.gnome.Mutter.ScreenCast, read from PipeWire with GStreamer.
#   mutter-remote.py shot <file.png>   the whole output, the cursor drawn in
#   mutter-remote.py serve <in> <out>  reads lines of actions from the pipe <in> and answers
#                                      each line with "ok" on the pipe <out>
# The actions, done in order: key:NAME (pressed and released), chord:NAME+NAME (held
# together), move:X:Y, click. Key names are X keysym names from the table below.
# The input devices live as long as the remote desktop session: Mutter removes them when it
# ends, and a pointer added later enters no window until it moves. So one session serves the
# whole test. Runs on the session bus of the Mutter it drives (DBUS_SESSION_BUS_ADDRESS).
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

KEYSYMS = {"space": 0x20, "Shift_L": 0xFFE1, "Alt_L": 0xFFE9, "F4": 0xFFC1}
BTN_LEFT = 0x110  # the evdev code of the left button

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(service, path, interface, method, args=None):
    return bus.call_sync(service, path, interface, method, args, None, Gio.DBusCallFlags.NONE,
                         5000, None)


def serve(requests, answers):
    service = "org.gnome.Mutter.RemoteDesktop"
    (session,) = call(service, "/org/gnome/Mutter/RemoteDesktop", service,
                      "CreateSession").unpack()
    interface = service + ".Session"
    call(service, session, interface, "Start")

    def send(method, signature, *args):
        call(service, session, interface, method, GLib.Variant(signature, args))

    # Mutter adds the keyboard with the first key sent, and that key reaches no window: a
    # Shift pressed and released now has the keyboard there before the test types.
    act(send, "key:Shift_L")
    with open(requests) as source, open(answers, "w") as sink:
        for line in source:
            try:
                for action in line.split():
                    act(send, action)
                # Mutter handles the events before the test looks at their effect.
                time.sleep(0.2)
                sink.write("ok\n")
            except Exception as error:  # the test reads the reason instead of waiting
                sink.write("%s\n" % error)
            sink.flush()


def act(send, action):
    name, _, argument = action.partition(":")
    if name in ("key", "chord"):
        keys = [KEYSYMS[key] for key in argument.split("+")]
        for key in keys:
            send("NotifyKeyboardKeysym", "(ub)", key, True)
        for key in reversed(keys):
            send("NotifyKeyboardKeysym", "(ub)", key, False)
    elif name == "move":
        # Without a screen cast to name, only relative motion is offered: first far into the
        # top left corner, where the pointer stops, then out to the point.
        x, y = (float(v) for v in argument.split(":"))
        send("NotifyPointerMotionRelative", "(dd)", -100000.0, -100000.0)
        send("NotifyPointerMotionRelative", "(dd)", x, y)
    elif name == "click":
        send("NotifyPointerButton", "(ib)", BTN_LEFT, True)
        send("NotifyPointerButton", "(ib)", BTN_LEFT, False)
    else:
        raise ValueError("unknown action " + action)
    time.sleep(0.1)


def screenshot(path):
    service = "org.gnome.Mutter.ScreenCast"
    (session,) = call(service, "/org/gnome/Mutter/ScreenCast", service, "CreateSession",
                      GLib.Variant("(a{sv})", ({},))).unpack()
    interface = service + ".Session"
    # The primary monitor, the cursor drawn into the picture.
    (stream,) = call(service, session, interface, "RecordMonitor",
                     GLib.Variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", 1)}))
                     ).unpack()
    nodes = []
    loop = GLib.MainLoop()

    def added(_connection, _sender, _path, _interface, _signal, parameters):
        nodes.append(parameters.unpack()[0])
        loop.quit()

    bus.signal_subscribe(None, service + ".Stream", "PipeWireStreamAdded", stream, None,
                         Gio.DBusSignalFlags.NONE, added)
    call(service, session, interface, "Start")
    GLib.timeout_add_seconds(5, loop.quit)
    loop.run()
    try:
        if not nodes:
            sys.exit("the screen cast gave no PipeWire stream")
        subprocess.run(["gst-launch-1.0", "-q", "pipewiresrc", "path=%d" % nodes[0],
                        "num-buffers=1", "!", "videoconvert", "!", "pngenc", "!", "filesink",
                        "location=" + path], check=True, timeout=15)
    finally:
        call(service, session, interface, "Stop")


if sys.argv[1] == "shot":
    screenshot(sys.argv[2])
elif sys.argv[1] == "serve":
    serve(sys.argv[2], sys.argv[3])
else:
    sys.exit("usage: mutter-remote.py shot <file.png> | serve <in> <out>")
