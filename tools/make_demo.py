#!/usr/bin/env python3
"""Generates examples/demo.tvb: a small but complete project whose measurements are made from
true point positions with plausible noise (directions 3", distances 3 mm + 2 mm/km, levelling
2 mm/sqrt(km)). Run it again to remake the file; the seed keeps it stable."""
import math
import random
import sys

random.seed(20261213)

TRUE = {  # name: (X, Y, H)
    "A1": (5000.000, 3000.000, 150.250),
    "A2": (5620.415, 3105.722, 152.118),
    "П1": (5210.332, 3350.118, 151.042),
    "П2": (5480.906, 3420.551, 153.377),
    "П3": (5305.770, 3610.204, 149.886),
    "T4": (5050.614, 3530.987, 148.905),
}
INITIAL = {"A1", "A2"}


def azimuth(a, b):
    dx = TRUE[b][0] - TRUE[a][0]
    dy = TRUE[b][1] - TRUE[a][1]
    r = math.atan2(dy, dx)
    return r + 2 * math.pi if r < 0 else r


def dist(a, b):
    return math.hypot(TRUE[b][0] - TRUE[a][0], TRUE[b][1] - TRUE[a][1])


def dms(rad):
    """Comma text d,m,s with seconds to 0.1"."""
    rad %= 2 * math.pi
    total = round(math.degrees(rad) * 3600, 1)
    d = int(total // 3600)
    m = int((total - d * 3600) // 60)
    s = total - d * 3600 - m * 60
    return f"{d % 360},{m},{s:.1f}"


def noisy_dist(d):
    return d + random.gauss(0, 0.003 + 0.002 * d / 1000)


def q(name):
    return f'"{name}"' if " " in name else name


lines = ["TVB V5.0", "Учебный участок «Заречье»"]
lines.append("<OO 0 \"Демонстрационный проект: сеть, нивелирование, съемка, проект\"")
lines.append("<GO 5 10 0.005 10 0133")
lines.append("<PO 000000")
lines.append("<CP")
for name, (x, y, h) in TRUE.items():
    if name in INITIAL:
        lines.append(f"{q(name)} {x:.3f} {y:.3f} {h:.3f} # 00")
    else:
        lines.append(f"{q(name)} # # # # 11")
lines.append("' Пункт ориентирования за пределами сети")
lines.append("\"Труба котельной\" 6011.200 2875.450 # # 011000")

# Planar network: directions and distances from four stations, and a traverse.
lines.append("<GG \"Основная сеть\" 00")
stations = {
    "A1": ["A2", "П1", "T4"],
    "A2": ["A1", "П2", "П1"],
    "П1": ["A1", "П2", "П3", "T4"],
    "П2": ["A2", "П3", "П1"],
}
for station, targets in stations.items():
    lines.append(f"<GS {q(station)} 5 0.005 10 0")
    orientation = random.uniform(0, 2 * math.pi)
    for target in targets:
        direction = azimuth(station, target) - orientation + random.gauss(0, 3) / 206264.8
        fields = [q(target), dms(direction)]
        if target != "П1" or station == "A1":
            slope_deg = math.degrees(math.atan2(TRUE[target][2] - TRUE[station][2], dist(station, target)))
            vertical = f"{int(slope_deg)},{round(abs(slope_deg - int(slope_deg)) * 60)}"
            slope = dist(station, target) / math.cos(math.radians(slope_deg))
            fields += [f"{noisy_dist(slope):.3f}", vertical, "0.005"]
        lines.append(" ".join(fields))

lines.append("<GT 5 0.005 10 0")
traverse = ["A2", "П2", "П3", "T4", "A1"]
for i, name in enumerate(traverse):
    fields = [q(name)]
    if 0 < i < len(traverse) - 1:
        angle = azimuth(name, traverse[i + 1]) - azimuth(name, traverse[i - 1]) + random.gauss(0, 5) / 206264.8
        fields += [dms(angle), "5"]
    else:
        fields += ["#", "#"]
    if i < len(traverse) - 1:
        fields += [f"{noisy_dist(dist(name, traverse[i + 1])):.3f}", "#", "0.005"]
    lines.append(" ".join(fields))

# Levelling network: two lines between the benchmarks A1 and A2.
lines.append("<HG \"Нивелирная сеть IV класса\" 0")
for route in (["A1", "П1", "П2", "A2"], ["A2", "П3", "T4", "A1"]):
    lines.append("<HT 5")
    lines.append(f"{q(route[0])} 0 0")
    for a, b in zip(route, route[1:]):
        km = dist(a, b) / 1000
        dh = (TRUE[b][2] - TRUE[a][2]) * 1000 + random.gauss(0, 2 * math.sqrt(km))
        lines.append(f"{q(b)} {dh:.1f} {km:.3f}")

# Polar survey from П1 oriented on A1 and П2, readings in several record forms.
lines.append("<TS П1 1.520 00 # 0.5 1 00")
lines.append("A1 0,0,0")
lines.append(f"П2 {dms(azimuth('П1', 'П2') - azimuth('П1', 'A1'))}")
lines.append("<TR")
DETAIL = {"1": (5250.118, 3371.905, 151.30), "2": (5232.474, 3398.660, 151.12),
          "Угол дома": (5191.030, 3389.122, 151.55), "Колодец 3": (5201.760, 3322.410, 150.87)}
for name, (x, y, h) in DETAIL.items():
    a = math.atan2(y - TRUE["П1"][1], x - TRUE["П1"][0])
    r = a - azimuth("П1", "A1")
    s = math.hypot(x - TRUE["П1"][0], y - TRUE["П1"][1])
    dh = h - TRUE["П1"][2] - 1.52 + 1.5
    b = math.degrees(math.atan2(dh, s))
    d = math.hypot(s, dh)
    bd = f"{'-' if b < 0 else ''}{int(abs(b))},{abs(b) * 60 % 60:.1f}"
    lines.append(f"{q(name)} {dms(r)} {d:.2f} 1.5 {bd} 0101")
lines.append("Столб # # # # 0205 # # 45,30,0 32.50")
lines.append("Дерево # # # # 0302 # # # # # # 5230.500 3305.250")
lines.append("Люк # # 1.5 # 0101 # # # # # # 5221.330 3362.870 151.06")
lines.append("Бровка # # 1.5 # 0101 -0.84")

# Perpendicular survey along the base A1 - П1.
lines.append("<TM A1 П1 0")
lines.append("Забор1 45.20 3.15")
lines.append("Забор2 120.75 -2.40")
lines.append("Забор3 # # 5115.800 3170.300")

# Design data: points, a route, a parcel, stake-out.
lines.append("<PP")
DESIGN = {"Д1": (5100.000, 3150.000, 150.800), "Д2": (5180.000, 3230.000, 151.000),
          "Д3": (5260.000, 3250.000, 151.300), "Д4": (5160.000, 3100.000, 150.600)}
for name, (x, y, h) in DESIGN.items():
    lines.append(f"{name} {x:.3f} {y:.3f} {h:.3f} 0401 0")
lines.append("<PL \"Проезд\" 1200 0")
for name in ("Д1", "Д2", "Д3"):
    lines.append(name)
lines.append("<PS \"Участок под застройку\" 9800 0")
for name in ("Д1", "Д4", "Д3", "Д2"):
    lines.append(name)
lines.append("<PN A1 A2 0")
lines.append("Д1")
lines.append("Д2")
lines.append("<PM A1 П1 0")
lines.append("Д2")
lines.append("Д4")
lines.append("<LG")

out = sys.argv[1] if len(sys.argv) > 1 else "examples/demo.tvb"
with open(out, "wb") as f:
    f.write(("\r\n".join(lines) + "\r\n").encode("cp1251"))
