#!/usr/bin/env python3
"""Draws the page's icons (a helipad: an amber ring with an H) as PNG files.
Run from anywhere: python3 web/icons/make_icons.py"""
import os
import struct
import zlib

BACKGROUND = (16, 32, 44)
AMBER = (242, 179, 61)
SAMPLES = 3  # per axis, for smooth edges


def inside(u, v):
    """Whether the point (u, v) in [-1, 1]^2 is amber."""
    r = (u * u + v * v) ** 0.5
    if 0.62 <= r <= 0.78:
        return True
    in_bar = abs(v) <= 0.38 and (abs(u + 0.24) <= 0.07 or abs(u - 0.24) <= 0.07)
    in_cross = abs(u) <= 0.24 and abs(v) <= 0.06
    return in_bar or in_cross


def pixel(x, y, size):
    hits = 0
    for i in range(SAMPLES):
        for j in range(SAMPLES):
            u = ((x + (i + 0.5) / SAMPLES) / size) * 2 - 1
            v = ((y + (j + 0.5) / SAMPLES) / size) * 2 - 1
            hits += inside(u, v)
    a = hits / (SAMPLES * SAMPLES)
    return bytes(round(b + (f - b) * a) for b, f in zip(BACKGROUND, AMBER))


def write_png(path, size):
    rows = b''.join(b'\0' + b''.join(pixel(x, y, size) for x in range(size)) for y in range(size))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    header = struct.pack('>IIBBBBB', size, size, 8, 2, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows, 9)) +
                chunk(b'IEND', b''))


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    for size in (192, 512):
        write_png(os.path.join(here, f'icon-{size}.png'), size)
