#!/usr/bin/env python3
"""What an X window shows, as the X server holds it, and how far two such pictures differ.

  xwindow.py capture WINDOW OUT.png   the window's pixels now (the display is $DISPLAY)
  xwindow.py compare A.png B.png      the share of 8 x 8 blocks whose mean colour differs by more
                                      than 24 of 255 in any channel; exit 3 when the sizes differ

Only the pictures this script writes are read back (8-bit RGB, no filters), so no image library
is needed; Xlib is reached through ctypes.
"""
import ctypes
import ctypes.util
import struct
import sys
import zlib

BLOCK = 8
THRESHOLD = 24


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("rest", ctypes.c_byte * 256)]


def capture(window):
    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XGetImage.restype = ctypes.POINTER(XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
    x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.c_int, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                        ctypes.POINTER(ctypes.c_ulong)]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("xwindow: no X display")
    root = x.XDefaultRootWindow(display)
    window_at, screen = XWindowAttributes(), XWindowAttributes()
    if not x.XGetWindowAttributes(display, window, ctypes.byref(window_at)) or \
            not x.XGetWindowAttributes(display, root, ctypes.byref(screen)):
        sys.exit("xwindow: no window %d" % window)
    w, h = window_at.width, window_at.height
    left, top, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
    x.XTranslateCoordinates(display, window, root, 0, 0, ctypes.byref(left), ctypes.byref(top), ctypes.byref(child))
    # Read from the screen, which the server always holds: the window must lie wholly on it.
    if left.value < 0 or top.value < 0 or left.value + w > screen.width or top.value + h > screen.height:
        sys.exit("xwindow: the window (%dx%d at %d,%d) is not wholly on the screen" % (w, h, left.value, top.value))
    image = x.XGetImage(display, root, left.value, top.value, w, h, 0xFFFFFFFF, 2)  # AllPlanes, ZPixmap
    if not image:
        sys.exit("xwindow: the window cannot be read")
    im = image.contents
    if im.bits_per_pixel != 32:
        sys.exit("xwindow: %d bits a pixel are not read here" % im.bits_per_pixel)
    raw = ctypes.string_at(im.data, im.bytes_per_line * h)
    rows = []
    for y in range(h):
        line = raw[y * im.bytes_per_line: y * im.bytes_per_line + 4 * w]
        rgb = bytearray(3 * w)
        rgb[0::3] = line[2::4]  # the server's pixels are B, G, R, unused
        rgb[1::3] = line[1::4]
        rgb[2::3] = line[0::4]
        rows.append(bytes(rgb))
    return w, h, rows


def write_png(path, w, h, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    body = b"".join(b"\0" + r for r in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(body, 6)) + chunk(b"IEND", b""))


def read_png(path):
    data = open(path, "rb").read()
    pos, w, h, idat = 8, 0, 0, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            w, h = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = 3 * w + 1
    return w, h, [raw[y * stride + 1:(y + 1) * stride] for y in range(h)]


def block_means(w, h, rows):
    bw, bh = w // BLOCK, h // BLOCK
    means = []
    for by in range(bh):
        sums = [[0, 0, 0] for _ in range(bw)]
        for y in range(by * BLOCK, (by + 1) * BLOCK):
            row = rows[y]
            for bx in range(bw):
                s = sums[bx]
                seg = row[bx * BLOCK * 3:(bx + 1) * BLOCK * 3]
                s[0] += sum(seg[0::3])
                s[1] += sum(seg[1::3])
                s[2] += sum(seg[2::3])
        means.append([[c / (BLOCK * BLOCK) for c in s] for s in sums])
    return means


def compare(a, b):
    wa, ha, ra = read_png(a)
    wb, hb, rb = read_png(b)
    if (wa, ha) != (wb, hb):
        print("sizes differ: %dx%d against %dx%d" % (wa, ha, wb, hb))
        return 3
    ma, mb = block_means(wa, ha, ra), block_means(wb, hb, rb)
    blocks = differing = 0
    for row_a, row_b in zip(ma, mb):
        for pa, pb in zip(row_a, row_b):
            blocks += 1
            if max(abs(x - y) for x, y in zip(pa, pb)) > THRESHOLD:
                differing += 1
    print("%.4f of %d blocks differ" % (differing / blocks, blocks))
    return 0


def main(argv):
    if len(argv) == 4 and argv[1] == "capture":
        w, h, rows = capture(int(argv[2], 0))
        write_png(argv[3], w, h, rows)
        return 0
    if len(argv) == 4 and argv[1] == "compare":
        return compare(argv[2], argv[3])
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
