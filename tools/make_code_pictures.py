#!/usr/bin/env python3
"""Writes the point-code file and the 16 x 16 code pictures shipped in data/codes/.

The pictures are plain 24-bit BMP files drawn from a few shapes; white is their background.
Run it again after changing the codes below: python3 tools/make_code_pictures.py
"""
import math
import pathlib
import struct

OUT = pathlib.Path(__file__).resolve().parent.parent / "data" / "codes"

# (section, code, note, shape, colour)
CODES = [
    ("SC", "0101", "Пункт триангуляции", "triangle", (0, 0, 0)),
    ("SC", "0102", "Пункт полигонометрии", "square", (0, 0, 0)),
    ("SC", "0103", "Пункт теодолитного хода", "circle", (0, 0, 160)),
    ("SC", "0104", "Грунтовый репер", "cross", (160, 0, 0)),
    ("SC", "0105", "Стенной репер", "wall", (160, 0, 0)),
    ("SC", "0106", "Временный знак", "dot", (0, 120, 0)),
    ("SC", "0110", "Пункт опорной межевой сети", "square", (160, 0, 0)),
    ("ST", "0101", "Пикет рельефа", "dot", (120, 70, 0)),
    ("ST", "0201", "Угол здания", "corner", (0, 0, 0)),
    ("ST", "0202", "Колодец", "circle", (0, 0, 160)),
    ("ST", "0205", "Опора, столб", "pole", (90, 90, 90)),
    ("ST", "0301", "Бровка", "slope", (120, 70, 0)),
    ("ST", "0302", "Дерево", "tree", (0, 120, 0)),
    ("ST", "0303", "Граница участка", "dash", (160, 0, 0)),
    ("SP", "0401", "Ось сооружения", "axis", (160, 0, 0)),
    ("SP", "0402", "Угол здания", "corner", (0, 0, 160)),
    ("SP", "0403", "Точка трассы", "circle", (160, 0, 0)),
    ("SP", "0404", "Граница участка", "dash", (160, 0, 0)),
]


def inside(shape, x, y):
    cx, cy = 7.5, 7.5
    dx, dy = x - cx, y - cy
    r = math.hypot(dx, dy)
    if shape == "triangle":
        return 2 <= y <= 13 and abs(dx) <= (y - 2) * 0.55
    if shape == "square":
        return 3 <= x <= 12 and 3 <= y <= 12 and not (5 <= x <= 10 and 5 <= y <= 10)
    if shape == "circle":
        return 4.0 <= r <= 6.0
    if shape == "cross":
        return (abs(dx) <= 1 and abs(dy) <= 6) or (abs(dy) <= 1 and abs(dx) <= 6)
    if shape == "wall":
        return (2 <= x <= 4 and 1 <= y <= 14) or (4 <= x <= 12 and 6 <= y <= 9)
    if shape == "dot":
        return r <= 3.0
    if shape == "corner":
        return (2 <= x <= 4 and 2 <= y <= 13) or (2 <= x <= 13 and 11 <= y <= 13)
    if shape == "pole":
        return (7 <= x <= 8 and 1 <= y <= 14) or (3 <= x <= 12 and 3 <= y <= 4)
    if shape == "tree":
        return math.hypot(dx, y - 6) <= 5 or (7 <= x <= 8 and 10 <= y <= 14)
    if shape == "slope":
        return (y >= 12 and y <= 13) or ((x % 4 == 1) and 5 <= y <= 11)
    if shape == "dash":
        return 7 <= y <= 8 and (x % 6) < 4
    if shape == "axis":
        return 2 <= x <= 13 and 2 <= y <= 13 and ((7 <= y <= 8 and (x % 4) < 3) or (7 <= x <= 8 and (y % 4) < 3))
    raise ValueError(shape)


def bmp(shape, colour):
    rows = []
    for y in range(15, -1, -1):  # bottom-up
        row = b""
        for x in range(16):
            r, g, b = colour if inside(shape, x, y) else (255, 255, 255)
            row += bytes((b, g, r))
        rows.append(row)
    pixels = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, 16, 16, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    lines = ["Коды точек: код, признак, резерв, примечание"]
    section = None
    written = set()
    for sec, code, note, shape, colour in CODES:
        if sec != section:
            lines.append("<" + sec)
            section = sec
        lines.append(f'{code} 0 # "{note}"')
        # One picture per code: a code in two tables keeps the picture of its first table.
        picture = OUT / f"{code}.bmp"
        if picture.name not in written:
            picture.write_bytes(bmp(shape, colour))
            written.add(picture.name)
    (OUT / "codes.tvk").write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1251"))


if __name__ == "__main__":
    main()
