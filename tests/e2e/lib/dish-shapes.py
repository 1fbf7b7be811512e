#!/usr/bin/env python3
"""Prints "area width height" of each dish sprite as a screenshot shows it on the tablecloth:
the pixels of the largest 8-connected group that is neither transparent, nor one of the cloth's
three greens, nor black: the dish finder takes all of these for background. Usage: dish-shapes.py Sprites.xpm Sprites.h"""
import re
import sys

xpm, header = sys.argv[1], sys.argv[2]
strings = re.findall(r'"([^"]*)"', open(xpm).read())
width, height, ncolours, cpp = map(int, strings[0].split()[:4])
colours = {s[:cpp]: s[cpp:].split()[-1].upper() for s in strings[1:1 + ncolours]}
rows = strings[1 + ncolours:1 + ncolours + height]
cloth = {"NONE", "#00E000", "#00C000", "#00A000", "#000000"}
columns = width // 32
for index in map(int, re.findall(r"spDish\w*\s*=\s*(\d+)", open(header).read())):
    left, top = index % columns * 32, index // columns * 32
    points = {(x, y) for y in range(32) for x in range(32)
              if colours[rows[top + y][(left + x) * cpp:(left + x + 1) * cpp]] not in cloth}
    groups, seen = [], set()
    for start in sorted(points):
        if start in seen:
            continue
        seen.add(start)
        stack, group = [start], []
        while stack:
            x, y = stack.pop()
            group.append((x, y))
            for near in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                if near in points and near not in seen:
                    seen.add(near)
                    stack.append(near)
        groups.append(group)
    group = max(groups, key=len)
    xs, ys = [x for x, _ in group], [y for _, y in group]
    print(len(group), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
