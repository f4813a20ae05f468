#!/usr/bin/env python3
"""Draws the window icon and writes it as XPM rows into ui/icon.cpp.

The picture: a shaded disc, light slate blue at the upper left fading to
black at the lower right, with a darker rim and a white serif capital
lambda in its middle. It is drawn with supersampling, then reduced to
exactly 565 opaque colours (plus the transparent one) by merging the
closest colour clusters. Standard library only; the output is
deterministic, so running it again gives the same file.

Usage: scripts/make_icon.py [output.cpp]
"""
import heapq
import math
import sys
from pathlib import Path

SIZE = 40
OPAQUE_COLOURS = 565
SUPERSAMPLE = 8
COVERAGE_THRESHOLD = 0.35      # part of a pixel the disc must cover to be drawn
LIGHTEST = (0x63, 0x8B, 0xA2)  # slate blue where the light falls straight
COOLER = (0x52, 0x86, 0xB0)    # a bluer tint towards the lower left
WARMER = (0x6C, 0x8A, 0x98)    # a greyer tint towards the upper right
WHITE = (255, 255, 255)
WHITE_KEY_INDEX = 192          # key "*+"
# Key symbols: a key is two of these, the first one varying fastest.
SYMBOLS = (" .+@#$%&*=-;>,')!~{]^/(_:<[}|1234567890"
           "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ`")

CENTRE = SIZE / 2
RADIUS = SIZE / 2
LIGHT = (-0.55, -0.60, 0.58)

# The lambda as convex polygons in pixel units (x right, y down).
THICK_STROKE = [(18.9, 10.0), (21.5, 10.0), (28.0, 28.2), (24.9, 28.2)]
THIN_STROKE = [(19.0, 10.5), (20.2, 10.5), (13.5, 28.2), (12.3, 28.2)]
LEFT_SERIF = [(10.0, 28.0), (16.0, 28.0), (16.0, 29.4), (10.0, 29.4)]
RIGHT_SERIF = [(23.2, 28.0), (30.0, 28.0), (30.0, 29.4), (23.2, 29.4)]
LAMBDA = [THICK_STROKE, THIN_STROKE, LEFT_SERIF, RIGHT_SERIF]


def inside_convex(poly, x, y):
    sign = 0
    for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
        cross = (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0)
        if cross != 0:
            s = 1 if cross > 0 else -1
            if sign and s != sign:
                return False
            sign = s
    return True


def smoothstep(a, b, v):
    t = min(1.0, max(0.0, (v - a) / (b - a)))
    return t * t * (3 - 2 * t)


def disc_colour(x, y):
    """Sphere-like shading lit from the upper left, darkened near the rim."""
    nx, ny = (x - CENTRE) / RADIUS, (y - CENTRE) / RADIUS
    nz = math.sqrt(max(0.0, 1 - nx * nx - ny * ny))
    norm = math.sqrt(sum(c * c for c in LIGHT))
    lit = (nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]) / norm
    shade = max(0.0, (lit + 0.2) / 1.2) ** 1.3
    r = math.hypot(x - CENTRE, y - CENTRE)
    shade *= 1 - 0.5 * smoothstep(16.5, 19.0, r)
    # Across the light's direction the tint drifts slightly, as on glass.
    across = (nx - ny) / 2
    tint = COOLER if across < 0 else WARMER
    w = min(1.0, abs(across))
    return tuple((c + (t - c) * w) * shade for c, t in zip(LIGHTEST, tint))


def render():
    """Returns rows of pixels: None (transparent) or an (r, g, b) triple."""
    rows = []
    step = 1 / SUPERSAMPLE
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0]
            covered = 0
            for sy in range(SUPERSAMPLE):
                y = py + (sy + 0.5) * step
                for sx in range(SUPERSAMPLE):
                    x = px + (sx + 0.5) * step
                    if math.hypot(x - CENTRE, y - CENTRE) > RADIUS:
                        continue
                    covered += 1
                    if any(inside_convex(p, x, y) for p in LAMBDA):
                        c = WHITE
                    else:
                        c = disc_colour(x, y)
                    for i in range(3):
                        acc[i] += c[i]
            if covered / SUPERSAMPLE ** 2 <= COVERAGE_THRESHOLD:
                row.append(None)
            else:
                row.append(tuple(min(255, round(a / covered)) for a in acc))
        rows.append(row)
    return rows


def quantise(rows, target):
    """Maps every colour to one of `target` colours by merging the closest
    clusters (Ward's criterion). A cluster shows as its most frequent member,
    so pure white and black stay exact and all results differ."""
    counts = {}
    for row in rows:
        for c in row:
            if c is not None:
                counts[c] = counts.get(c, 0) + 1
    colours = sorted(counts)
    if len(colours) < target:
        sys.exit(f"only {len(colours)} colours drawn, {target} needed")
    size = [counts[c] for c in colours]
    mean = [list(map(float, c)) for c in colours]
    members = [[c] for c in colours]
    alive = set(range(len(colours)))

    def cost(a, b):
        d = sum((p - q) ** 2 for p, q in zip(mean[a], mean[b]))
        return size[a] * size[b] / (size[a] + size[b]) * d

    heap = [(cost(a, b), a, b) for a in range(len(colours)) for b in range(a + 1, len(colours))]
    heapq.heapify(heap)
    while len(alive) > target:
        _, a, b = heapq.heappop(heap)
        if a not in alive or b not in alive:
            continue
        total = size[a] + size[b]
        mean.append([(mean[a][i] * size[a] + mean[b][i] * size[b]) / total for i in range(3)])
        size.append(total)
        members.append(members[a] + members[b])
        alive -= {a, b}
        new = len(mean) - 1
        for o in alive:
            heapq.heappush(heap, (cost(o, new), o, new))
        alive.add(new)
    mapping = {}
    for k in alive:
        rep = max(members[k], key=lambda c: (counts[c], c))
        for c in members[k]:
            mapping[c] = rep
    return [[None if c is None else mapping[c] for c in row] for row in rows]


def key(index):
    return SYMBOLS[index % len(SYMBOLS)] + SYMBOLS[index // len(SYMBOLS)]


def colour_line(index, colour):
    value = "None" if colour is None else "#%02X%02X%02X" % colour
    k = key(index)
    if k[1] != " ":
        return f"{k} c {value}"
    # Single-symbol keys: the key's blank separates it from "c"; the grave
    # accent's line carries one blank more.
    return f"{k}{' ' if k[0] == '`' else ''}c {value}"


def xpm_rows(rows):
    order = []
    for row in rows:
        for c in row:
            if c is not None and c not in order:
                order.append(c)
    order.remove(WHITE)
    order.insert(WHITE_KEY_INDEX - 1, WHITE)
    palette = [None] + order
    index = {c: i for i, c in enumerate(palette)}
    header = f"{SIZE} {SIZE} {len(palette)} 2"
    lines = [colour_line(i, c) for i, c in enumerate(palette)]
    pixels = ["".join(key(index[c]) for c in row) for row in rows]
    return [header] + lines + pixels


def check(rows, xpm):
    transparent = [sum(c is None for c in row) for row in rows]
    counts = {}
    for row in rows:
        for c in row:
            if c is not None:
                counts[c] = counts.get(c, 0) + 1
    top = sorted(counts, key=counts.get, reverse=True)[:2]
    problems = []
    if len(xpm) != 607:
        problems.append(f"{len(xpm)} rows")
    if sum(transparent) != 320:
        problems.append(f"{sum(transparent)} transparent pixels")
    if transparent[0] != 30 or transparent[-1] != 30:
        problems.append(f"first/last rows have {transparent[0]}/{transparent[-1]} transparent")
    if any(transparent[15:25]):
        problems.append("transparent pixels in rows 16 to 25")
    if set(top) != {WHITE, (0, 0, 0)}:
        problems.append(f"most frequent colours are {top}")
    if problems:
        sys.exit("icon does not fit: " + "; ".join(problems))
    print(f"{len(counts)} opaque colours; white {counts[WHITE]}, black {counts[(0, 0, 0)]} pixels")


def cpp_source(xpm):
    body = "\n".join(f'    "{row}",' for row in xpm)
    return (
        "// Generated by scripts/make_icon.py: edit the script, not this file.\n"
        '#include "ui/icon.h"\n\n'
        "namespace korvi {\n\n"
        "const char* const iconDesc[iconRows + 1] = {\n"
        f"{body}\n"
        "    nullptr,\n"
        "};\n\n"
        "}  // namespace korvi\n"
    )


def main():
    root = Path(__file__).resolve().parent.parent
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "ui" / "icon.cpp"
    rows = quantise(render(), OPAQUE_COLOURS)
    xpm = xpm_rows(rows)
    check(rows, xpm)
    out.write_text(cpp_source(xpm))


if __name__ == "__main__":
    main()
