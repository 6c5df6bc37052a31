#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Captures an X window about every 100 ms as OUTPUT/frameNNNN.ppm while its picture changes.

The first frame is the picture before the change, which the command after -- starts; the
capture ends once the picture has stood still for a second after it changed, or, with
--duration-s, after that many seconds of capturing at the latest, even while the picture still
changes (for a change too long to show whole). OUTPUT/frames.txt lists the frames, each picture
once, with how long it was on the screen in hundredths of a second; a cut-off capture's last
frame lasts until the cut.

Usage: capture_window.py [--interval-ms MS] [--still-ms MS] [--timeout-s S] [--duration-s S]
         WINDOW_ID OUTPUT -- COMMAND...

A capture is one XGetImage through libX11, a few milliseconds, where starting a program such as
ImageMagick's import for each frame takes longer than a frame lasts on a busy machine."""

import argparse
import ctypes
import os
import subprocess
import sys
import time


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_char)),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


class XWindowAttributes(ctypes.Structure):
    # Only the size is read; the rest of the structure is room for what the call writes.
    _fields_ = [
        ("x", ctypes.c_int),
        ("y", ctypes.c_int),
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("rest", ctypes.c_char * 256),
    ]


Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)


class Window:
    def __init__(self, window_id):
        self.x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                       ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                  ctypes.POINTER(XWindowAttributes)]
        self.x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("capture_window.py: cannot open the display")
        self.window = window_id
        attributes = XWindowAttributes()
        if not self.x11.XGetWindowAttributes(self.display, self.window, ctypes.byref(attributes)):
            sys.exit("capture_window.py: no such window")
        self.width, self.height = attributes.width, attributes.height

    def capture(self):
        """The window's pixels as PPM."""
        image = self.x11.XGetImage(self.display, self.window, 0, 0, self.width, self.height,
                                   ALL_PLANES, Z_PIXMAP)
        if not image:
            sys.exit("capture_window.py: XGetImage failed")
        row = image.contents.bytes_per_line
        if image.contents.bits_per_pixel != 32:
            sys.exit("capture_window.py: only 32-bit pixels are handled")
        raw = ctypes.string_at(image.contents.data, row * self.height)
        self.x11.XDestroyImage(image)
        pixels = bytearray(self.width * self.height * 3)
        stride = self.width * 4
        # Rows without their padding, then blue, green, red, unused: PPM wants red, green, blue.
        packed = b"".join(raw[y * row:y * row + stride] for y in range(self.height))
        pixels[0::3] = packed[2::4]
        pixels[1::3] = packed[1::4]
        pixels[2::3] = packed[0::4]
        return b"P6\n%d %d\n255\n" % (self.width, self.height) + bytes(pixels)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("window", help="the X window's id")
    parser.add_argument("output", help="the directory for the frames")
    parser.add_argument("--interval-ms", type=int, default=100)
    parser.add_argument("--still-ms", type=int, default=1000)
    parser.add_argument("--timeout-s", type=int, default=60)
    parser.add_argument("--duration-s", type=float, default=None,
                        help="end the capture after this many seconds, still or not")
    parser.add_argument("command", nargs=argparse.REMAINDER,
                        help="after --: what starts the change, run once the first frame is taken")
    arguments = parser.parse_args()
    window = Window(int(arguments.window, 0))
    interval = arguments.interval_ms / 1000
    still_for = arguments.still_ms / 1000
    started = time.monotonic()
    deadline = started + arguments.timeout_s

    def save(picture):
        with open(os.path.join(arguments.output, "frame%04d.ppm" % len(times)), "wb") as out:
            out.write(picture)

    # Each frame is the picture since `times[k]`; the last one stands still.
    times = []
    last = window.capture()
    save(last)
    times.append(time.monotonic())
    command = arguments.command[1:] if arguments.command[:1] == ["--"] else arguments.command
    if command:
        subprocess.run(command, check=True)
    while True:
        now = time.monotonic()
        if arguments.duration_s is not None and now - started >= arguments.duration_s:
            if len(times) == 1:
                sys.exit("capture_window.py: the picture did not change in %g s"
                         % arguments.duration_s)
            break
        if arguments.duration_s is None and now > deadline:
            sys.exit("capture_window.py: the picture did not change and stand still in time")
        picture = window.capture()
        if picture != last:
            save(picture)
            times.append(now)
            last = picture
        elif len(times) > 1 and now - times[-1] >= still_for:
            break
        time.sleep(max(0.0, interval - (time.monotonic() - now)))

    with open(os.path.join(arguments.output, "frames.txt"), "w") as listing:
        for k, taken in enumerate(times):
            shown = (times[k + 1] if k + 1 < len(times) else now) - taken
            listing.write("frame%04d.ppm %d\n" % (k, max(1, round(shown * 100))))


if __name__ == "__main__":
    main()
