#!/usr/bin/env python3
"""Writes the interface's placeholder pictures into content/ui: RGBA shapes of our own,
drawn here so that the screens show the pictures their configuration names until art
ships. Edges are smoothed by sampling each pixel 4 x 4 times. Run it again to remake
them; the output is deterministic."""
import math
import pathlib
import struct
import zlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "ui"
SAMPLES = 4


def png(width, height, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    rows = b"".join(b"\x00" + bytes(channel for pixel in row for channel in pixel) for row in pixels)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def draw(width, height, paint):
    """`paint(x, y)` gives the (r, g, b, a) at a point, or None where nothing is; each
    pixel is the average of its samples, colours weighted by their alpha."""
    pixels = []
    for py in range(height):
        row = []
        for px in range(width):
            red = green = blue = alpha = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = paint(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    if colour is None:
                        continue
                    r, g, b, a = colour
                    red, green, blue, alpha = red + r * a, green + g * a, blue + b * a, alpha + a
            count = SAMPLES * SAMPLES
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(red / alpha), round(green / alpha), round(blue / alpha), round(alpha / count)))
        pixels.append(row)
    return png(width, height, pixels)


def rounded_rectangle(width, height, radius, x, y):
    cx = min(max(x, radius), width - radius)
    cy = min(max(y, radius), height - radius)
    return math.hypot(x - cx, y - cy) <= radius


def notification_plate():
    # The toast's plate at the toast's own size (420 x 72 canvas units), white so that
    # each kind of message tints it its colour: a rounded plate a shade darker towards
    # its foot, with a light rim along its top.
    width, height, radius = 420, 72, 16

    def paint(x, y):
        if not rounded_rectangle(width, height, radius, x, y):
            return None
        if y < 3 and rounded_rectangle(width, height, radius, x, y + 3):
            return (255, 255, 255, 255)
        shade = round(255 - 30 * y / height)
        return (shade, shade, shade, 255)

    return width, height, paint


def no_profile_picture():
    # The picture of a student who has none (or whose picture has not come yet): a
    # light head and shoulders on a teal disc.
    size = 128
    centre = size / 2

    def paint(x, y):
        if math.hypot(x - centre, y - centre) > centre:
            return None
        head = math.hypot(x - centre, y - 50) <= 23
        shoulders = ((x - centre) / 42) ** 2 + ((y - 122) / 40) ** 2 <= 1
        if head or shoulders:
            return (236, 241, 245, 255)
        return (52, 152, 163, 255)

    return size, size, paint


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, picture in {"notification-plate": notification_plate, "no-profile-picture": no_profile_picture}.items():
        width, height, paint = picture()
        (OUT / (name + ".png")).write_bytes(draw(width, height, paint))


if __name__ == "__main__":
    main()
