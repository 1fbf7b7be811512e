#!/usr/bin/env python3
# Drives the pointer of a VNC server that asks for no password (RFB 3.8, security type None):
# the compositor's pointer, when the server is wayvnc. Each argument is one action, in order:
#   move:X:Y    the pointer to (X, Y) on the output
#   click:X:Y   there, then the left button down and up
# Usage: vnc-pointer.py <unix socket> action...
import socket
import struct
import sys
import time

LEFT_BUTTON = 1  # bit 0 of the button mask


def receive(sock, count):
    data = b""
    while len(data) < count:
        chunk = sock.recv(count - len(data))
        if not chunk:
            sys.exit("the VNC server closed the connection")
        data += chunk
    return data


def connect(path):
    sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    sock.settimeout(5)
    sock.connect(path)
    version = receive(sock, 12)
    if not version.startswith(b"RFB 003."):
        sys.exit("not a VNC server: %r" % version)
    sock.sendall(b"RFB 003.008\n")
    types = receive(sock, receive(sock, 1)[0])
    if 1 not in types:
        sys.exit("the VNC server wants a password (security types %s)" % list(types))
    sock.sendall(bytes([1]))
    if struct.unpack(">I", receive(sock, 4))[0] != 0:
        sys.exit("the VNC server refused the connection")
    sock.sendall(bytes([1]))  # ClientInit: share the desktop
    # ServerInit: size, pixel format, then the desktop's name.
    receive(sock, 20)
    receive(sock, struct.unpack(">I", receive(sock, 4))[0])
    return sock


def pointer(sock, mask, x, y):
    # PointerEvent (RFC 6143, 7.5.5): type 5, button mask, position.
    sock.sendall(struct.pack(">BBHH", 5, mask, x, y))
    time.sleep(0.05)


def main():
    sock = connect(sys.argv[1])
    for action in sys.argv[2:]:
        name, x, y = action.split(":")
        x, y = int(x), int(y)
        pointer(sock, 0, x, y)
        if name == "click":
            pointer(sock, LEFT_BUTTON, x, y)
            pointer(sock, 0, x, y)
        elif name != "move":
            sys.exit("unknown action " + name)
    # The server reads the events before it sees the connection end.
    time.sleep(0.2)
    sock.close()


main()
