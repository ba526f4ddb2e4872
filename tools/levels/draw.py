#!/usr/bin/env python3
"""Draws the pictures of docs/LEVELS.md: wayfarer-levels measure 1 100 | tools/levels/draw.py"""

import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CLASS_COLOURS = {1: "#2b8fe6", 2: "#e8443b", 3: "#8e44c9"}
TILE_COLOURS = {"None": "#fff6e0", "Simple": "#b8f0c0", "BoxTile": "#c9843c"}


def read(path):
    return json.loads((ROOT / "content" / f"{path}.json").read_text())


def write(name, width, height, elements):
    (ROOT / "docs" / name).write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" width="{width}" height="{height}"'
        f' font-family="sans-serif" font-size="11" text-anchor="middle">\n'
        f'<rect width="{width}" height="{height}" fill="#f4f8fb"/>\n' + "\n".join(elements) + "\n</svg>\n"
    )


def text(x, y, words, colour="#444"):
    return f'<text x="{x:.0f}" y="{y:.0f}" fill="{colour}">{words}</text>'


def draw_layouts(levels):
    """The last, largest board of each level."""
    elements = []
    for index, level in enumerate(levels):
        name = level["LevelConfig"]["SubLevels"][-1]["MapName"]
        tiles = sorted(read(f"Maps/v1/{name}/map")["Dominoes"], key=lambda tile: tile["LayerId"])
        left, top = index % 10 * 130, index // 10 * 140
        outlines = {}
        for tile in tiles:
            x, y, width = tile["Position"]["x"] * 8 - 15, tile["Position"]["y"] * 8 - 16, tile["Size"]["x"] * 8
            key = tile["LayerId"], TILE_COLOURS[tile["Type"]]
            outlines[key] = outlines.get(key, "") + f"M{left + x} {top + y}h{width}v16h-{width}z"
        for (layer, colour), path in outlines.items():
            elements.append(f'<path d="{path}" fill="{colour}" stroke="#6b4420" stroke-width="0.6"/>')
            elements.append(f'<path d="{path}" fill="#c46f10" opacity="{0.55 * (1 - layer / tiles[-1]["LayerId"]):.2f}"/>')
        caption = f"{level['Level']} {name.lstrip('0123456789-')} ({len(tiles)})"
        elements.append(text(left + 65, top + 134, caption, CLASS_COLOURS[level["DifficultLevel"]]))
    write("layouts.svg", 1300, 1405, elements)


def draw_win_rates(levels, rates):
    """A bar for the first two attempts; the marks above it are the later ones."""
    elements = []
    for percent in range(0, 101, 20):
        y = 330 - 3 * percent
        elements += [f'<path d="M45 {y}H1050" stroke="#ccd"/>', text(24, y + 4, f"{percent}%")]
    for level in levels:
        number = level["Level"]
        x = 40 + 10 * number
        first, *later = rates[number]
        colour = CLASS_COLOURS[level["DifficultLevel"]]
        elements.append(f'<path d="M{x} 330v-{300 * first:.0f}" stroke="{colour}" stroke-width="7"/>')
        for rate, shade in zip(later, ["#ffa726", "#4fb52c"]):
            elements.append(f'<circle cx="{x}" cy="{330 - 300 * rate:.0f}" r="2.5" fill="{shade}"/>')
        if number % 10 == 0:
            elements.append(text(x, 346, number))
    legend = zip(
        ["normal, attempts 1-2", "hard", "expert", "attempts 3-4", "attempts 5 on"],
        [*CLASS_COLOURS.values(), "#ffa726", "#4fb52c"],
    )
    elements += [text(290 + 130 * index, 16, words, colour) for index, (words, colour) in enumerate(legend)]
    write("win-rates.svg", 1070, 356, elements)


def main():
    rates = {int(line.split()[0]): [float(rate) for rate in line.split()[1:]] for line in sys.stdin}
    levels = [read(f"Levels/v1/{number}") for number in sorted(rates)]
    draw_layouts(levels)
    draw_win_rates(levels, rates)


if __name__ == "__main__":
    main()
