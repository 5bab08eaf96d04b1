#!/usr/bin/env python3
"""Makes the program's Windows icon from its SVG picture.

    icon_from_svg.py RSVG_CONVERT PICTURE.svg ICON.ico

rsvg-convert draws the picture at each size as an RGBA PNG; each is stored in the icon as a
32-bit bitmap with its alpha channel (and an empty mask), the form every Windows version and
Wine read. Sizes from 16 to 64 pixels cover the small and large icons at up to 200 % scaling.
"""
import struct
import subprocess
import sys
import zlib

SIZES = (16, 20, 24, 32, 40, 48, 64)


def png_rgba(data):
    """The rows of an 8-bit RGBA, non-interlaced PNG, as bytes of width * 4 each."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    position, compressed, width, height = 8, b"", 0, 0
    while position < len(data):
        (length,) = struct.unpack(">I", data[position:position + 4])
        kind = data[position + 4:position + 8]
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                raise ValueError("expected 8-bit RGBA without interlacing")
        elif kind == b"IDAT":
            compressed += body
    raw = zlib.decompress(compressed)
    stride, rows, previous = width * 4, [], bytearray(width * 4)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = row[x - 4] if x >= 4 else 0
            up = previous[x]
            corner = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - corner
                pa, pb, pc = abs(estimate - left), abs(estimate - up), abs(estimate - corner)
                nearest = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                row[x] = (row[x] + nearest) & 0xFF
        rows.append(bytes(row))
        previous = row
    return width, height, rows


def icon_image(width, height, rows):
    """One icon image: BITMAPINFOHEADER, bottom-up BGRA pixels, then the AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for row in reversed(rows):
        for x in range(width):
            r, g, b, a = row[x * 4:x * 4 + 4]
            pixels += bytes((b, g, r, a))
    mask_stride = ((width + 31) // 32) * 4
    return header + bytes(pixels) + bytes(mask_stride * height)


def main():
    rsvg_convert, picture, icon = sys.argv[1:4]
    images = []
    for size in SIZES:
        png = subprocess.run([rsvg_convert, "-w", str(size), "-h", str(size), "-f", "png", picture],
                             check=True, stdout=subprocess.PIPE).stdout
        images.append((size, icon_image(*png_rgba(png))))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, bodies = b"", b""
    for size, image in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        bodies += image
        offset += len(image)
    with open(icon, "wb") as out:
        out.write(directory + entries + bodies)


if __name__ == "__main__":
    main()
