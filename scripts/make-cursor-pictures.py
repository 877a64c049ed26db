#!/usr/bin/env python3
"""Writes the game's placeholder cursor pictures into content/cursors: 32 x 32 RGBA
shapes of our own, drawn here so that the window shows the cursors the configuration
names until art ships. Run it again to remake them; the output is deterministic."""
import math
import pathlib
import struct
import zlib

SIZE = 32
WHITE = (255, 255, 255, 255)
BLACK = (20, 20, 28, 255)
GOLD = (255, 200, 40, 255)
CLEAR = (0, 0, 0, 0)


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    rows = b"".join(b"\x00" + bytes(channel for pixel in row for channel in pixel) for row in pixels)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def canvas():
    return [[CLEAR] * SIZE for _ in range(SIZE)]


def outlined(inside):
    """Fills where `inside(x, y)` holds with `fill`, ringed one pixel wide in black."""
    def draw(fill):
        pixels = canvas()
        for y in range(SIZE):
            for x in range(SIZE):
                if inside(x, y):
                    pixels[y][x] = fill
                elif any(inside(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                    pixels[y][x] = BLACK
        return pixels
    return draw


def arrow(x, y):
    # The pointer's tip at (1, 1): a wedge down to row 18, then its stem.
    if x < 1 or y < 1:
        return False
    if y <= 17:
        return x - 1 <= (y - 1) * 0.62
    return 4 <= x <= 7 and y <= 24 and x - 1 <= (y - 1) * 0.62


def ring(x, y):
    distance = math.hypot(x - 16, y - 16)
    return 9 <= distance <= 12 or (abs(x - 16) <= 1 and abs(y - 16) <= 1)


def cross(x, y):
    # Four arrows out from the middle, for dragging the tower.
    along = abs(x - 16) <= 1 and 3 <= y <= 29 or abs(y - 16) <= 1 and 3 <= x <= 29
    heads = any(abs(a - 16) <= 4 - b for a, b in ((x, y - 3), (x, 29 - y), (y, x - 3), (y, 29 - x)) if 0 <= b <= 4)
    return along or heads


PICTURES = {
    "default.png": outlined(arrow)(WHITE),
    "link-hover.png": outlined(arrow)(GOLD),
    "ui-hover.png": outlined(arrow)((200, 230, 255, 255)),
    "world-object-hover.png": outlined(arrow)((140, 240, 150, 255)),
    "roaming.png": outlined(ring)(WHITE),
    "tower-dragging.png": outlined(cross)(WHITE),
}


def main():
    folder = pathlib.Path(__file__).resolve().parent.parent / "content" / "cursors"
    folder.mkdir(parents=True, exist_ok=True)
    for name, pixels in PICTURES.items():
        (folder / name).write_bytes(png(pixels))
        print("wrote", folder / name)


if __name__ == "__main__":
    main()
