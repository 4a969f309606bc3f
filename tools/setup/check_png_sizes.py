#!/usr/bin/env python3
"""Checks the installed theme icons: each PREFIX/share/icons/hicolor/NxN/apps/
ID.png must be a readable RGBA PNG of N x N pixels whose image data
decompresses to exactly its rows, with visible and transparent pixels.

    check_png_sizes.py ICON_THEME_FOLDER APP_ID SIZE...
"""
import struct
import sys
import zlib
from pathlib import Path


def read_png(path):
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, chunks = 8, []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc, = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(kind + body) != crc:
            raise ValueError("bad checksum in chunk %r" % kind)
        chunks.append((kind, body))
        pos += 12 + length
    if chunks[0][0] != b"IHDR" or chunks[-1][0] != b"IEND":
        raise ValueError("chunks out of order")
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    return width, height, depth, colour, interlace, raw


def unfilter(raw, width, height):
    """The RGBA rows of a non-interlaced 8-bit RGBA image."""
    stride, rows, prior = width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = prior[i]
            corner = prior[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + pred) & 0xFF
            elif kind != 0:
                raise ValueError("unknown filter %d" % kind)
        rows.append(line)
        prior = line
    return rows


def main():
    folder, app_id, sizes = Path(sys.argv[1]), sys.argv[2], [int(s) for s in sys.argv[3:]]
    failures = 0
    for size in sizes:
        path = folder / ("%dx%d" % (size, size)) / "apps" / (app_id + ".png")
        try:
            width, height, depth, colour, interlace, raw = read_png(path)
            if (width, height) != (size, size):
                raise ValueError("is %d x %d" % (width, height))
            if (depth, colour, interlace) != (8, 6, 0):
                raise ValueError("not 8-bit RGBA without interlace")
            if len(raw) != height * (width * 4 + 1):
                raise ValueError("image data of %d bytes" % len(raw))
            alphas = [row[i] for row in unfilter(raw, width, height) for i in range(3, width * 4, 4)]
            if min(alphas) != 0 or max(alphas) != 255:
                raise ValueError("no transparent or no opaque pixel")
            print("%s: %d x %d RGBA" % (path, width, height))
        except (OSError, ValueError, zlib.error, struct.error) as error:
            print("%s: %s" % (path, error), file=sys.stderr)
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
