"""Writes the collection's built-in pictures: each a description and one SVG layer a piece, and the collection's
default settings, which must name the same zones and steps. Run it after changing a picture; its output is committed.

A picture is drawn on a square of 1000 units. A piece is a white paper shape that the picture view tints with its
colour, or with the colour chosen for its colour group, and lays on a soft shadow."""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "assets", "PaperCutApplications", "Pictures")
PAPER = "#efe6d2"  # the uncoloured look of a colour group

# Shapes: each returns (svg element, bounding box).


def rect(x, y, w, h, r=0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}"/>', (x, y, x + w, y + h)


def circle(cx, cy, r):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}"/>', (cx - r, cy - r, cx + r, cy + r)


def ellipse(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"/>', (cx - rx, cy - ry, cx + rx, cy + ry)


def poly(*points):
    xs, ys = points[0::2], points[1::2]
    text = " ".join(f"{x},{y}" for x, y in zip(xs, ys))
    return f'<polygon points="{text}"/>', (min(xs), min(ys), max(xs), max(ys))


def hill(x0, x1, base, top):
    """A rounded hill from x0 to x1 whose crest is at `top`."""
    mid = (x0 + x1) / 2
    return (f'<path d="M{x0},{base} Q{mid},{2 * top - base} {x1},{base} Z"/>', (x0, top, x1, base))


def flower(cx, cy, r):
    parts = [circle(cx + r * math.cos(a * math.pi / 3), cy + r * math.sin(a * math.pi / 3), r * 0.7) for a in range(6)]
    return join(*parts)


def star(cx, cy, r):
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        angle = -math.pi / 2 + i * math.pi / 5
        points += [round(cx + radius * math.cos(angle), 1), round(cy + radius * math.sin(angle), 1)]
    return poly(*points)


def join(*shapes):
    text = "".join(shape[0] for shape in shapes)
    boxes = [shape[1] for shape in shapes]
    return text, (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


# Shades of the paper: a piece is tinted by multiplying, so white takes its colour whole and a grey a darker tone of it.
BODY, SHADE, DEEP, LINE = "#f2f2f2", "#d8d8d8", "#b4b4b4", "#8a8a8a"


def tone(fill, *shapes):
    text, box = join(*shapes)
    return f'<g fill="{fill}">{text}</g>', box


def path(d, x0, y0, x1, y1):
    return f'<path d="{d}"/>', (x0, y0, x1, y1)


def line(width, *points, colour="#ffffff"):
    xs, ys = points[0::2], points[1::2]
    text = " ".join(f"{x},{y}" for x, y in zip(xs, ys))
    half = width / 2
    return (f'<polyline points="{text}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>', (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half))


def ring(cx, cy, r, width, colour="#ffffff"):
    half = width / 2
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{colour}" stroke-width="{width}"/>',
            (cx - r - half, cy - r - half, cx + r + half, cy + r + half))


def tufts(y, x0, x1, step, size, colour=DEEP):
    return tone(colour, *[poly(x, y, x + size * 0.4, y - size, x + size * 0.8, y) for x in range(x0, x1, step)])


def cloud(cx, cy, w):
    h = w * 0.45
    puffs = [ellipse(cx, cy, w * 0.5, h * 0.5), circle(cx - w * 0.18, cy - h * 0.35, h * 0.55), circle(cx + w * 0.16, cy - h * 0.45, h * 0.7)]
    return join(tone(BODY, *puffs), tone(SHADE, ellipse(cx, cy + h * 0.22, w * 0.46, h * 0.24)))


def sun(cx, cy, r):
    rays = []
    for i in range(12):
        a = i * math.pi / 6
        b, c = a - 0.13, a + 0.13
        rays.append(poly(round(cx + r * 1.15 * math.cos(b), 1), round(cy + r * 1.15 * math.sin(b), 1),
                         round(cx + r * 1.55 * math.cos(a), 1), round(cy + r * 1.55 * math.sin(a), 1),
                         round(cx + r * 1.15 * math.cos(c), 1), round(cy + r * 1.15 * math.sin(c), 1)))
    return join(tone(BODY, *rays), circle(cx, cy, r), tone(BODY, circle(cx + r * 0.12, cy + r * 0.12, r * 0.78)),
                tone("#ffffff", circle(cx - r * 0.3, cy - r * 0.3, r * 0.22)))


def bird(x, y, s):
    return line(s * 0.18, x - s, y, x - s * 0.5, y - s * 0.45, x, y, x + s * 0.5, y - s * 0.45, x + s, y)


def daisies(points, r):
    return join(*[flower(x, y, r) for x, y in points]), join(*[circle(x, y, r * 0.6) for x, y in points])


def colours(*values):
    return [{"Key": "0", "Color": PAPER}] + [{"Key": chr(ord("a") + i), "Color": v} for i, v in enumerate(values)]


class Picture:
    def __init__(self, name, label, sky, rewards):
        self.name, self.label, self.sky, self.rewards = name, label, sky, rewards
        self.zones = []

    def zone(self, name, prices, steps, position, groups=(), rules=()):
        assert len(steps) == len(prices), name
        zone = {"Name": name, "Prices": list(prices), "Steps": ["Application"] + list(steps),
                "BuyPosition": list(position), "Groups": [{"Key": k, "Colors": c} for k, c in groups],
                "Rules": list(rules), "Pieces": []}
        self.zones.append(zone)
        return zone

    def piece(self, zone, step, shape, colour=None, group=None, show_on_rule=False):
        zone["Pieces"].append({"step": step, "shape": shape, "colour": colour, "group": group, "rule": show_on_rule})


def rule(index, zones, step, paint=False, show=True, auto=False):
    return {"IndexOfStep": index, "DependentZones": zones, "DependentZoneIndexOfStep": step,
            "PaintWithDependentZone": paint, "ShowBuyButtonAfterAchieve": show, "AutoShowOnAchieve": auto}


def farmhouse():
    p = Picture("Farmhouse", "applicationFarmhouse", "#bfe6fb",
                [{"Type": "Coins", "Amount": 100}, {"Type": "Undo", "Amount": 1}])
    meadow = p.zone("Meadow", [1, 2], ["Application", "ColorSelection"], (250, 860),
                    [("grass", colours("#8fd16a", "#c9d94e", "#5fb58a"))])
    p.piece(meadow, 1, join(hill(-100, 1100, 1000, 700), tone(SHADE, hill(-100, 1100, 1000, 820)),
                            tufts(905, 40, 980, 110, 26), tufts(760, 120, 900, 160, 20, SHADE)), group="grass")
    p.piece(meadow, 1, poly(462, 780, 538, 780, 640, 1000, 360, 1000), "#f3e0b8")
    petals, hearts = daisies([(150, 880), (820, 900), (700, 840), (260, 940), (900, 820)], 14)
    p.piece(meadow, 1, petals, "#ffffff")
    p.piece(meadow, 1, hearts, "#ffd95a")
    house = p.zone("House", [2, 2], ["Application", "Application"], (500, 640))
    p.piece(house, 1, join(rect(330, 480, 340, 300, 8), tone(SHADE, rect(610, 480, 60, 300)),
                           tone(DEEP, *[rect(330, y, 340, 5) for y in range(520, 780, 42)]), tone(DEEP, rect(320, 760, 360, 22, 6))), "#f4a259")
    p.piece(house, 2, join(rect(458, 632, 84, 150, 38), rect(360, 532, 92, 92, 8), rect(548, 532, 92, 92, 8)), "#fff6e0")
    p.piece(house, 2, join(rect(372, 544, 68, 68, 4), rect(560, 544, 68, 68, 4)), "#8fd3f5")
    p.piece(house, 2, join(rect(402, 544, 8, 68), rect(372, 574, 68, 8), rect(590, 544, 8, 68), rect(560, 574, 68, 8)), "#fff6e0")
    p.piece(house, 2, join(rect(470, 646, 60, 136, 28), tone("#ffd95a", circle(518, 716, 7))), "#8a5a2b")
    p.piece(house, 2, join(rect(352, 624, 108, 22, 6), rect(540, 624, 108, 22, 6)), "#b07a44")
    p.piece(house, 2, join(*[circle(370 + i * 22, 622, 11) for i in range(5)], *[circle(560 + i * 22, 622, 11) for i in range(5)]), "#e8443b")
    roof = p.zone("Roof", [2], ["Application"], (500, 360), rules=[rule(0, ["House"], 1)])
    p.piece(roof, 1, join(rect(596, 336, 48, 110), tone(SHADE, rect(624, 336, 20, 110)), tone(DEEP, rect(588, 326, 64, 20, 4))), "#b8584a")
    p.piece(roof, 1, join(poly(296, 500, 500, 322, 704, 500), tone(SHADE, poly(500, 322, 704, 500, 500, 500)),
                          tone(DEEP, *[line(6, 500 - (y - 322) * 1.146, y, 500 + (y - 322) * 1.146, y) for y in (380, 430, 470)]),
                          tone(DEEP, rect(284, 492, 432, 20, 8))), "#d8574a")
    p.piece(roof, 1, join(circle(500, 420, 34), tone("#8fd3f5", circle(500, 420, 24)), tone("#ffffff", rect(496, 396, 8, 48), rect(476, 416, 48, 8))), "#fff6e0")
    sun_zone = p.zone("Sun", [3], ["Application"], (820, 200))
    p.piece(sun_zone, 1, sun(820, 180, 62), "#ffd95a")
    return p


def windmill():
    p = Picture("Windmill", "applicationWindmill", "#c8ecff",
                [{"Type": "Coins", "Amount": 150}, {"Type": "Shuffle", "Amount": 1}, {"Type": "InfinityLives", "Amount": 1800}])
    hills = p.zone("Hills", [2, 3], ["Application", "Application"], (200, 800))
    p.piece(hills, 1, join(hill(-200, 700, 1000, 640), tone(SHADE, hill(-200, 700, 1000, 780)), tufts(720, -40, 620, 120, 22)), "#7cc96a")
    p.piece(hills, 2, join(hill(400, 1200, 1000, 700), tone(SHADE, *[line(10, 470 + i * 30, 1000, 640 + i * 90, 760) for i in range(6)])), "#5fb35a")
    tulips = p.zone("Tulips", [2, 3], ["Application", "ColorSelection"], (750, 880),
                    [("tulip", colours("#ff7d70", "#ffd95a", "#c08cff"))])
    xs = [(80 + i * 95, 900 + (i % 2) * 30) for i in range(10)]
    p.piece(tulips, 1, join(*[rect(x - 4, y, 8, 70) for x, y in xs], *[ellipse(x + 14, y + 44, 16, 7) for x, y in xs]), "#4fb52c")
    p.piece(tulips, 1, join(*[join(path(f"M{x - 26},{y - 30} L{x - 26},{y + 4} Q{x},{y + 30} {x + 26},{y + 4} L{x + 26},{y - 30} L{x + 13},{y - 14} L{x},{y - 34} L{x - 13},{y - 14} Z", x - 26, y - 34, x + 26, y + 30),
                                  tone(SHADE, path(f"M{x + 4},{y - 20} L{x + 26},{y - 30} L{x + 26},{y + 4} Q{x + 16},{y + 18} {x + 4},{y + 20} Z", x + 4, y - 30, x + 26, y + 20)))
                             for x, y in xs]), group="tulip")
    mill = p.zone("Mill", [2, 3, 2], ["Application", "ColorSelection", "Application"], (480, 560),
                  [("mill", colours("#f3d3a2", "#f7f0e1", "#e8a87c"))])
    p.piece(mill, 1, join(poly(400, 800, 440, 440, 560, 440, 600, 800), tone(SHADE, poly(520, 440, 560, 440, 600, 800, 540, 800)),
                          tone(DEEP, *[rect(404 - (y - 800) * 0.11, y, 192 + (y - 800) * 0.22, 6) for y in (540, 620, 700)]),
                          tone(SHADE, path("M424,446 Q500,360 576,446 Z", 424, 380, 576, 446))), group="mill")
    p.piece(mill, 3, join(rect(470, 700, 60, 100, 28), rect(478, 556, 44, 56, 20), rect(420, 640, 160, 14, 6), *[rect(430 + i * 24, 620, 6, 24) for i in range(7)]), "#6b4420")
    sails = p.zone("Sails", [3], ["Application"], (700, 330), rules=[rule(0, ["Mill"], 1)])
    blades = []
    for a in range(4):
        ang = math.pi / 4 + a * math.pi / 2
        ca, sa = math.cos(ang), math.sin(ang)
        def pt(u, v):
            return round(500 + u * ca - v * sa, 1), round(420 + u * sa + v * ca, 1)
        blades.append(poly(*pt(50, -8), *pt(250, -8), *pt(250, 48), *pt(50, 48)))
        blades.append(tone(LINE, line(10, *pt(20, 0), *pt(260, 0)), *[line(5, *pt(u, 0), *pt(u, 48)) for u in (100, 150, 200)],
                           line(5, *pt(50, 24), *pt(250, 24))))
    p.piece(sails, 1, join(*blades, tone(DEEP, circle(500, 420, 30)), tone(LINE, circle(500, 420, 12))), "#fff6e0")
    sky = p.zone("Sky", [2, 2], ["Application", "ColorSelection"], (180, 200), [("cloud", [{"Key": "0", "Color": PAPER}, {"Key": "a", "Color": "#ffffff"}])])
    p.piece(sky, 1, join(cloud(210, 200, 240), cloud(790, 130, 190)), group="cloud")
    return p


def lighthouse():
    p = Picture("Lighthouse", "applicationLighthouse", "#aee0fb",
                [{"Type": "Coins", "Amount": 200}, {"Type": "Magnet", "Amount": 1}])
    sea = p.zone("Sea", [2, 3], ["Application", "ColorSelection"], (250, 900), [("sea", colours("#5cc4ff", "#2b8fe6", "#4fd1c5"))])
    p.piece(sea, 1, join(rect(-10, 800, 1020, 210), tone(SHADE, rect(-10, 900, 1020, 110)), tone(DEEP, rect(-10, 960, 1020, 50)),
                         tone(SHADE, *[ellipse(90 + i * 160, 860 + (i % 2) * 30, 50, 6) for i in range(7)])), group="sea")
    p.piece(sea, 2, join(*[path(f"M{60 + i * 190},{850 + (i % 2) * 60} q30,-24 60,0 q30,-24 60,0 l0,10 q-30,-18 -60,0 q-30,-18 -60,0 Z",
                               60 + i * 190, 830 + (i % 2) * 60, 180 + i * 190, 862 + (i % 2) * 60) for i in range(5)]), "#ffffff")
    rocks = p.zone("Rocks", [3, 3], ["Application", "Application"], (760, 860))
    p.piece(rocks, 1, join(poly(380, 880, 440, 760, 540, 700, 660, 690, 800, 730, 900, 800, 920, 880),
                           tone(SHADE, poly(660, 690, 800, 730, 900, 800, 920, 880, 700, 880)),
                           tone(DEEP, poly(440, 760, 540, 700, 560, 790, 470, 880, 380, 880))), "#9a8b7a")
    p.piece(rocks, 2, join(ellipse(330, 860, 80, 40), tone(SHADE, ellipse(350, 875, 60, 24)), ellipse(930, 870, 90, 45), tone(SHADE, ellipse(950, 885, 66, 28))), "#b8a896")
    tower = p.zone("Tower", [3, 3, 4], ["Application", "Application", "ColorSelection"], (500, 520),
                   [("stripes", colours("#e8443b", "#2b8fe6", "#4fb52c"))], [rule(0, ["Rocks"], 1)])
    p.piece(tower, 1, join(poly(560, 720, 590, 330, 710, 330, 740, 720), tone(SHADE, poly(668, 330, 710, 330, 740, 720, 690, 720)),
                           tone(LINE, rect(628, 650, 44, 70, 20), rect(638, 420, 24, 36, 10), rect(636, 500, 28, 40, 12))), "#ffffff")
    p.piece(tower, 2, join(poly(568, 620, 575, 540, 725, 540, 732, 620), poly(582, 460, 586, 400, 714, 400, 718, 460),
                           tone(SHADE, poly(690, 540, 725, 540, 732, 620, 697, 620), poly(690, 400, 714, 400, 718, 460, 693, 460))), group="stripes")
    lamp = p.zone("Lamp", [4], ["Application"], (650, 160), rules=[rule(0, ["Tower"], 2, auto=True)])
    p.piece(lamp, 0, join(rect(560, 318, 180, 22, 6), *[rect(574 + i * 26, 290, 6, 30) for i in range(7)], rect(566, 286, 168, 8),
                          rect(596, 230, 10, 60), rect(694, 230, 10, 60), poly(570, 236, 650, 180, 730, 236), tone(SHADE, poly(650, 180, 730, 236, 650, 236)),
                          circle(650, 176, 10)), "#6b4420", show_on_rule=True)
    p.piece(lamp, 1, join(tone(BODY, poly(650, 262, 980, 190, 980, 340)), tone(BODY, poly(650, 262, 320, 190, 320, 340)),
                          circle(650, 262, 38), tone("#ffffff", circle(640, 252, 14))), "#ffd95a")
    gulls = p.zone("Gulls", [3], ["Application"], (200, 260))
    p.piece(gulls, 1, join(bird(200, 240, 50), bird(340, 175, 38), bird(120, 150, 30)), "#6b4420")
    return p


def fox_wood():
    p = Picture("FoxWood", "applicationFoxWood", "#d9f2d0",
                [{"Type": "Coins", "Amount": 250}, {"Type": "Undo", "Amount": 2}, {"Type": "InfinityLives", "Amount": 3600}])
    ground = p.zone("Ground", [3, 3], ["Application", "Application"], (500, 900))
    p.piece(ground, 1, join(path("M-10,820 Q250,770 500,810 Q760,850 1010,790 L1010,1010 L-10,1010 Z", -10, 770, 1010, 1010),
                            tone(SHADE, rect(-10, 930, 1020, 80)), tufts(880, 20, 980, 90, 22)), "#8fcf6a")
    petals, hearts = daisies([(100 + i * 200, 900 + (i % 2) * 30) for i in range(5)], 12)
    p.piece(ground, 2, petals, "#fff6e0")
    p.piece(ground, 2, hearts, "#ffd95a")
    trees = p.zone("Trees", [3, 4, 3], ["Application", "ColorSelection", "Application"], (180, 520),
                   [("leaves", colours("#4fb52c", "#f0a030", "#d8574a"))])
    canopy = []
    for cx, cy, r in ((180, 420, 150), (820, 400, 160)):
        canopy += [circle(cx, cy, r), tone(SHADE, ellipse(cx + r * 0.1, cy + r * 0.45, r * 0.85, r * 0.45)),
                   tone(SHADE, circle(cx + r * 0.35, cy - r * 0.1, r * 0.3)), tone("#ffffff", circle(cx - r * 0.4, cy - r * 0.35, r * 0.22))]
    p.piece(trees, 1, join(*canopy), group="leaves")
    p.piece(trees, 3, join(poly(158, 810, 166, 540, 194, 540, 202, 810), line(12, 180, 600, 120, 540), line(12, 180, 640, 240, 580),
                           poly(798, 810, 806, 530, 834, 530, 842, 810), line(12, 820, 600, 880, 540), line(12, 820, 650, 760, 590),
                           tone(DEEP, rect(184, 600, 6, 160), rect(824, 600, 6, 160))), "#8a5a2b")
    bushes = p.zone("Bushes", [3], ["Application"], (500, 700), rules=[rule(1, ["Trees"], 2, paint=True)])
    bush = []
    for cx, cy, r in ((330, 780, 70), (680, 790, 80)):
        bush += [circle(cx - r * 0.6, cy + r * 0.2, r * 0.6), circle(cx + r * 0.6, cy + r * 0.2, r * 0.6), circle(cx, cy, r),
                 tone(SHADE, ellipse(cx, cy + r * 0.55, r * 1.1, r * 0.3))]
    p.piece(bushes, 1, join(*bush), group="leaves")
    mushrooms = p.zone("Mushrooms", [3, 4], ["Application", "Application"], (820, 880))
    p.piece(mushrooms, 1, join(rect(716, 836, 28, 48, 10), rect(876, 846, 28, 48, 10), tone(SHADE, rect(732, 836, 12, 48), rect(892, 846, 12, 48))), "#fff6e0")
    p.piece(mushrooms, 2, join(path("M684,846 Q730,780 776,846 Z", 684, 800, 776, 846), path("M844,856 Q890,790 936,856 Z", 844, 810, 936, 856)), "#e8443b")
    p.piece(mushrooms, 2, join(circle(712, 826, 8), circle(740, 816, 6), circle(752, 834, 5), circle(872, 836, 8), circle(900, 826, 6), circle(912, 844, 5)), "#ffffff")
    fox = p.zone("Fox", [4, 5], ["Application", "Application"], (500, 520), rules=[rule(0, ["Trees", "Ground"], 1)])
    p.piece(fox, 1, join(path("M380,720 Q300,610 250,650 Q240,720 330,760 Z", 240, 610, 380, 760), ellipse(500, 720, 120, 70),
                         tone(SHADE, ellipse(500, 755, 110, 32)), tone(DEEP, rect(430, 760, 26, 50, 10), rect(540, 760, 26, 50, 10))), "#f08a3c")
    p.piece(fox, 1, join(path("M250,650 Q240,720 300,748 Q270,690 290,640 Z", 240, 640, 300, 748), ellipse(590, 740, 40, 36)), "#fff6e0")
    p.piece(fox, 2, join(circle(560, 620, 60), poly(514, 590, 524, 520, 566, 572), poly(572, 570, 604, 518, 614, 590),
                         tone(SHADE, poly(528, 570, 530, 540, 552, 566), poly(586, 566, 602, 540, 604, 574))), "#f08a3c")
    p.piece(fox, 2, join(path("M510,640 Q560,600 612,640 Q600,690 560,684 Q520,690 510,640 Z", 510, 610, 612, 690)), "#fff6e0")
    p.piece(fox, 2, join(circle(540, 618, 7), circle(582, 618, 7), ellipse(561, 652, 10, 7)), "#3b2414")
    moon = p.zone("Moon", [3], ["ColorSelection"], (820, 150), [("moon", colours("#fff3b0", "#ffd95a", "#ffffff"))])
    p.piece(moon, 0, join(circle(820, 150, 70), tone(SHADE, circle(800, 130, 16), circle(845, 175, 12), circle(850, 125, 9))), group="moon")
    return p


def harbour():
    p = Picture("Harbour", "applicationHarbour", "#bfe6fb",
                [{"Type": "Coins", "Amount": 300}, {"Type": "Magnet", "Amount": 1}, {"Type": "Shuffle", "Amount": 1}])
    water = p.zone("Water", [3, 4], ["Application", "ColorSelection"], (200, 900), [("water", colours("#5cc4ff", "#2b8fe6", "#4fd1c5"))])
    p.piece(water, 1, join(rect(-10, 760, 1020, 250), tone(SHADE, rect(-10, 880, 1020, 130)),
                           tone(BODY, *[ellipse(70 + i * 150, 800 + (i % 3) * 40, 46, 5) for i in range(7)]),
                           tone(DEEP, *[ellipse(140 + i * 170, 930 + (i % 2) * 30, 50, 5) for i in range(6)])), group="water")
    pier = p.zone("Pier", [4, 4], ["Application", "Application"], (760, 700))
    p.piece(pier, 1, join(rect(560, 700, 450, 50, 6), tone(SHADE, rect(560, 730, 450, 20)), tone(DEEP, *[rect(600 + i * 60, 700, 5, 50) for i in range(7)])), "#b07a44")
    p.piece(pier, 2, join(*[rect(590 + i * 90, 740, 22, 140) for i in range(5)], tone(SHADE, *[rect(602 + i * 90, 740, 10, 140) for i in range(5)])), "#8a5a2b")
    houses = p.zone("Houses", [4, 5, 4], ["Application", "ColorSelection", "Application"], (300, 460),
                    [("walls", colours("#ff7d70", "#ffd95a", "#8be04e"))])
    p.piece(houses, 1, join(rect(60, 480, 160, 280, 6), rect(240, 430, 160, 330, 6), rect(420, 500, 140, 260, 6),
                            tone(SHADE, rect(190, 480, 30, 280), rect(370, 430, 30, 330), rect(532, 500, 28, 260))), group="walls")
    windows = []
    for x0, y0, cols, rows, w in ((80, 520, 2, 3, 160), (260, 470, 2, 4, 160), (440, 540, 2, 3, 140)):
        for c in range(cols):
            for r in range(rows):
                windows.append(rect(x0 + 8 + c * (w - 40) / 2, y0 + r * 62, 40, 44, 6))
    p.piece(houses, 1, join(*windows), "#fff6e0")
    p.piece(houses, 1, join(rect(120, 700, 40, 60, 16), rect(300, 700, 40, 60, 16), rect(470, 700, 40, 60, 16)), "#6b4420")
    p.piece(houses, 3, join(poly(50, 490, 140, 400, 230, 490), poly(230, 440, 320, 350, 410, 440), poly(410, 510, 490, 430, 570, 510),
                            tone(SHADE, poly(140, 400, 230, 490, 140, 490), poly(320, 350, 410, 440, 320, 440), poly(490, 430, 570, 510, 490, 510)),
                            rect(330, 360, 30, 50)), "#6b4420")
    boat = p.zone("Boat", [4, 4], ["Application", "Application"], (700, 520), rules=[rule(0, ["Water"], 1)])
    p.piece(boat, 2, join(rect(755, 560, 12, 220), path("M772,570 Q860,660 900,760 L772,760 Z", 772, 570, 900, 760),
                          path("M750,600 Q690,680 660,760 L750,760 Z", 660, 600, 750, 760),
                          tone(SHADE, line(5, 790, 620, 790, 756), line(5, 830, 680, 830, 756), line(5, 720, 660, 720, 756))), "#fff6e0")
    p.piece(boat, 1, join(poly(600, 780, 920, 780, 870, 860, 650, 860), tone(SHADE, poly(630, 830, 890, 830, 870, 860, 650, 860))), "#e8443b")
    p.piece(boat, 1, join(rect(612, 796, 296, 12), circle(700, 814, 0)), "#fff6e0")
    gulls = p.zone("Gulls", [4], ["Application"], (520, 200))
    p.piece(gulls, 1, join(bird(500, 195, 48), bird(660, 135, 36)), "#6b4420")
    sun_zone = p.zone("Sun", [5], ["Application"], (850, 170), rules=[rule(0, ["Houses", "Boat"], 1)])
    p.piece(sun_zone, 1, sun(850, 170, 62), "#ffd95a")
    return p


def balloon():
    p = Picture("Balloon", "applicationBalloon", "#cdeeff",
                [{"Type": "Coins", "Amount": 350}, {"Type": "Undo", "Amount": 2}, {"Type": "InfinityLives", "Amount": 3600}])
    hills = p.zone("Hills", [4, 5], ["Application", "ColorSelection"], (200, 880), [("hills", colours("#8be04e", "#5fb58a", "#c9d94e"))])
    p.piece(hills, 1, join(hill(-200, 600, 1000, 720), tone(SHADE, hill(300, 1200, 1000, 760)), tone(DEEP, hill(300, 1200, 1000, 860)), tufts(800, 0, 500, 100, 20)), group="hills")
    fields = p.zone("Fields", [4, 4], ["Application", "Application"], (760, 900))
    p.piece(fields, 1, join(poly(0, 900, 500, 860, 1000, 900, 1000, 1000, 0, 1000), tone(SHADE, *[line(6, 500, 870, x, 1000) for x in range(-100, 1101, 150)])), "#f3d37a")
    bales = []
    for i in range(5):
        x = 110 + i * 180
        bales += [circle(x, 940, 30), tone(SHADE, ring(x, 940, 16, 6)), tone(DEEP, circle(x, 940, 5))]
    p.piece(fields, 2, join(*bales), "#c46f10")
    envelope = p.zone("Envelope", [5, 5, 6], ["Application", "ColorSelection", "Application"], (500, 300),
                      [("envelope", colours("#ff7d70", "#5cc4ff", "#ffd95a"))])
    p.piece(envelope, 1, join(path("M330,320 A170,170 0 1,1 670,320 Q660,410 560,500 L440,500 Q340,410 330,320 Z", 330, 150, 670, 500),
                              tone(SHADE, path("M560,160 A170,170 0 0,1 670,320 Q660,410 560,500 L520,500 Q620,400 560,160 Z", 520, 160, 670, 500)),
                              tone("#ffffff", ellipse(420, 250, 34, 56))), group="envelope")
    p.piece(envelope, 3, join(path("M500,150 Q430,320 470,500 L490,500 Q460,320 500,150 Z", 430, 150, 500, 500),
                              path("M500,150 Q570,320 530,500 L510,500 Q540,320 500,150 Z", 500, 150, 570, 500),
                              line(4, 444, 500, 456, 560), line(4, 556, 500, 544, 560), rect(436, 494, 128, 12, 6)), "#fff6e0")
    basket = p.zone("Basket", [5], ["Application"], (700, 620), rules=[rule(0, ["Envelope"], 1)])
    p.piece(basket, 1, join(path("M446,560 L554,560 L544,630 Q500,640 456,630 Z", 446, 560, 554, 640), rect(440, 552, 120, 16, 6),
                            tone(DEEP, line(4, 460, 585, 540, 585), line(4, 462, 608, 538, 608), *[line(4, x, 568, x + (x - 500) * 0.1, 632) for x in (470, 500, 530)])), "#b07a44")
    birds = p.zone("Birds", [4], ["Application"], (200, 220))
    p.piece(birds, 1, join(bird(200, 215, 46), bird(820, 255, 36), bird(110, 285, 28)), "#6b4420")
    clouds = p.zone("Clouds", [4, 4], ["Application", "Application"], (840, 140), rules=[rule(0, ["Hills", "Fields"], 1)])
    p.piece(clouds, 1, cloud(200, 130, 210), "#ffffff")
    p.piece(clouds, 2, cloud(830, 180, 230), "#ffffff")
    trees = p.zone("Trees", [5], ["Application"], (120, 700), rules=[rule(0, ["Hills"], 1)])
    p.piece(trees, 1, join(rect(92, 740, 16, 60, 4), rect(922, 780, 16, 50, 4)), "#8a5a2b")
    p.piece(trees, 1, join(circle(100, 710, 50), tone(SHADE, ellipse(108, 735, 42, 20)), circle(930, 750, 45), tone(SHADE, ellipse(938, 772, 38, 18))), "#4fb52c")
    return p


def castle():
    p = Picture("Castle", "applicationCastle", "#d8e8ff",
                [{"Type": "Coins", "Amount": 400}, {"Type": "Magnet", "Amount": 2}])
    hill_zone = p.zone("Hill", [5, 5], ["Application", "Application"], (180, 900))
    p.piece(hill_zone, 1, join(hill(-200, 1200, 1000, 700), tone(SHADE, hill(-200, 1200, 1000, 860)), tufts(880, 30, 980, 120, 22)), "#7cc96a")
    petals, hearts = daisies([(80 + i * 210, 920 + (i % 2) * 24) for i in range(5)], 12)
    p.piece(hill_zone, 2, petals, "#ffd95a")
    p.piece(hill_zone, 2, hearts, "#ffffff")
    walls = p.zone("Walls", [5, 6, 5], ["Application", "ColorSelection", "Application"], (500, 640),
                   [("stone", colours("#d9cbb4", "#c8b8e8", "#f3d3a2"))])
    bricks = [rect(270 + (r % 2) * 40 + c * 80, 520 + r * 46, 60, 6) for r in range(5) for c in range(5)]
    p.piece(walls, 1, join(rect(260, 500, 480, 260, 4), *[rect(260 + i * 80, 470, 50, 40) for i in range(6)],
                           tone(DEEP, *bricks), tone(SHADE, rect(260, 740, 480, 20))), group="stone")
    p.piece(walls, 3, join(path("M450,760 L450,670 A50,50 0 0,1 550,670 L550,760 Z", 450, 620, 550, 760),
                           tone(DEEP, *[rect(462 + i * 22, 640, 5, 120) for i in range(4)], rect(450, 690, 100, 5), rect(450, 725, 100, 5))), "#6b4420")
    towers = p.zone("Towers", [6, 6], ["Application", "Application"], (160, 420), rules=[rule(0, ["Walls"], 1)])
    p.piece(towers, 1, join(rect(190, 380, 110, 380, 4), rect(700, 380, 110, 380, 4), tone(SHADE, rect(270, 380, 30, 380), rect(780, 380, 30, 380)),
                            tone(LINE, rect(236, 460, 18, 50, 9), rect(236, 580, 18, 50, 9), rect(746, 460, 18, 50, 9), rect(746, 580, 18, 50, 9)),
                            tone(DEEP, *[rect(200 + (r % 2) * 30, 420 + r * 60, 50, 5) for r in range(6)], *[rect(710 + (r % 2) * 30, 420 + r * 60, 50, 5) for r in range(6)])), "#cdbfa8")
    p.piece(towers, 2, join(poly(180, 390, 245, 260, 310, 390), poly(690, 390, 755, 260, 820, 390),
                            tone(SHADE, poly(245, 260, 310, 390, 245, 390), poly(755, 260, 820, 390, 755, 390))), "#5c6bc0")
    flags = p.zone("Flags", [5], ["Application"], (840, 220), rules=[rule(0, ["Towers"], 2, paint=False, auto=True)])
    p.piece(flags, 0, join(rect(243, 180, 6, 90), rect(753, 180, 6, 90)), "#6b4420", show_on_rule=True)
    p.piece(flags, 1, join(path("M249,180 Q280,170 310,190 Q290,205 310,222 Q280,212 249,220 Z", 249, 170, 310, 222),
                           path("M759,180 Q790,170 820,190 Q800,205 820,222 Q790,212 759,220 Z", 759, 170, 820, 222)), "#e8443b")
    moat = p.zone("Moat", [5, 6], ["Application", "ColorSelection"], (500, 860), [("moat", colours("#5cc4ff", "#4fd1c5", "#2b8fe6"))])
    p.piece(moat, 1, join(ellipse(500, 800, 330, 40), tone(SHADE, ellipse(500, 812, 300, 24)), tone(BODY, ellipse(380, 795, 50, 5), ellipse(620, 806, 60, 5))), group="moat")
    sun_zone = p.zone("Sun", [6], ["Application"], (860, 120))
    p.piece(sun_zone, 1, sun(870, 120, 58), "#ffd95a")
    banners = p.zone("Banners", [6], ["Application"], (380, 560), rules=[rule(1, ["Walls"], 2, paint=True)])
    p.piece(banners, 1, join(poly(320, 540, 380, 540, 380, 640, 350, 620, 320, 640), poly(620, 540, 680, 540, 680, 640, 650, 620, 620, 640),
                             tone(SHADE, star(350, 580, 18), star(650, 580, 18))), group="stone")
    return p


def village_fair():
    p = Picture("VillageFair", "applicationVillageFair", "#ffe9c7",
                [{"Type": "Coins", "Amount": 500}, {"Type": "Undo", "Amount": 2}, {"Type": "Shuffle", "Amount": 2}, {"Type": "InfinityLives", "Amount": 7200}])
    green = p.zone("Green", [5, 6], ["Application", "Application"], (200, 920))
    p.piece(green, 1, join(rect(-10, 780, 1020, 230), tone(SHADE, rect(-10, 900, 1020, 110)), tufts(860, 20, 990, 100, 22)), "#8be04e")
    petals, hearts = daisies([(90 + i * 205, 930 + (i % 2) * 26) for i in range(5)], 13)
    p.piece(green, 2, petals, "#fff6e0")
    p.piece(green, 2, hearts, "#ffd95a")
    tent = p.zone("Tent", [6, 6, 7], ["Application", "ColorSelection", "Application"], (500, 520),
                  [("tent", colours("#e8443b", "#5cc4ff", "#c08cff"))])
    p.piece(tent, 1, join(poly(300, 760, 360, 480, 640, 480, 700, 760), poly(330, 490, 500, 320, 670, 490),
                          tone(SHADE, *[poly(300 + i * 100, 760, 356 + i * 72, 480, 392 + i * 72, 480, 340 + i * 100, 760) for i in range(0, 4, 2)]),
                          tone(SHADE, poly(500, 320, 670, 490, 600, 490)), tone(DEEP, *[path(f"M{330 + i * 68},490 q34,40 68,0 Z", 330 + i * 68, 490, 398 + i * 68, 520) for i in range(5)])), group="tent")
    p.piece(tent, 3, join(poly(460, 760, 500, 600, 540, 760), rect(496, 260, 8, 70)), "#fff6e0")
    p.piece(tent, 3, join(poly(476, 760, 500, 660, 524, 760)), "#6b4420")
    wheel = p.zone("Wheel", [6, 7], ["Application", "Application"], (840, 420), rules=[rule(0, ["Green"], 1)])
    spokes = [line(8, 820, 420, round(820 + 150 * math.cos(a * math.pi / 4), 1), round(420 + 150 * math.sin(a * math.pi / 4), 1)) for a in range(8)]
    p.piece(wheel, 1, join(line(18, 820, 420, 740, 780), line(18, 820, 420, 900, 780), tone(SHADE, line(10, 770, 640, 870, 640)),
                           ring(820, 420, 150, 16), tone(BODY, ring(820, 420, 112, 6), *spokes), tone(DEEP, circle(820, 420, 20))), "#ffffff")
    cabins = []
    for a in range(8):
        x, y = 820 + 150 * math.cos(a * math.pi / 4), 420 + 150 * math.sin(a * math.pi / 4)
        cabins += [path(f"M{x - 24:.1f},{y:.1f} L{x + 24:.1f},{y:.1f} L{x + 20:.1f},{y + 34:.1f} Q{x:.1f},{y + 42:.1f} {x - 20:.1f},{y + 34:.1f} Z", x - 24, y, x + 24, y + 42),
                   tone(SHADE, rect(x - 22, y + 8, 44, 8)), tone(DEEP, circle(x, y, 6))]
    p.piece(wheel, 2, join(*cabins), "#ffd95a")
    stalls = p.zone("Stalls", [6, 6], ["Application", "ColorSelection"], (160, 600), [("awning", colours("#ffd95a", "#8be04e", "#ff7d70"))])
    p.piece(stalls, 1, join(rect(70, 640, 160, 120, 6), tone(SHADE, rect(70, 700, 160, 16)), rect(80, 620, 8, 20), rect(212, 620, 8, 20)), "#b07a44")
    p.piece(stalls, 1, join(rect(60, 580, 180, 44, 6), *[circle(75 + i * 30, 624, 15) for i in range(6)],
                            tone(SHADE, *[rect(90 + i * 60, 580, 30, 44) for i in range(3)])), group="awning")
    bunting = p.zone("Bunting", [6], ["Application"], (500, 200), rules=[rule(0, ["Tent", "Wheel"], 1)])
    p.piece(bunting, 1, join(line(5, 40, 176, 500, 196, 960, 176)), "#6b4420")
    p.piece(bunting, 1, join(*[poly(60 + i * 110, 180, 110 + i * 110, 184, 85 + i * 110, 240) for i in range(0, 8, 2)]), "#ff7d70")
    p.piece(bunting, 1, join(*[poly(60 + i * 110, 184, 110 + i * 110, 184, 85 + i * 110, 244) for i in range(1, 8, 2)]), "#5cc4ff")
    balloons = p.zone("Balloons", [7], ["Application"], (160, 320), rules=[rule(0, ["Stalls"], 2, auto=True)])
    p.piece(balloons, 0, join(line(4, 150, 440, 160, 580), line(4, 200, 420, 180, 580)), "#6b4420", show_on_rule=True)
    p.piece(balloons, 1, join(ellipse(150, 390, 40, 50), poly(144, 436, 156, 436, 150, 446), tone("#ffffff", ellipse(136, 372, 9, 14))), "#c08cff")
    p.piece(balloons, 1, join(ellipse(200, 370, 40, 50), poly(194, 416, 206, 416, 200, 426), tone("#ffffff", ellipse(186, 352, 9, 14))), "#ffd95a")
    flags = p.zone("Flags", [6], ["Application"], (700, 260), rules=[rule(1, ["Tent"], 2, paint=True)])
    p.piece(flags, 1, join(path("M504,260 Q530,252 560,276 Q530,290 504,300 Z", 504, 252, 560, 300)), group="tent")
    sun_zone = p.zone("Sun", [7], ["Application"], (880, 120))
    p.piece(sun_zone, 1, sun(880, 120, 52), "#ffd95a")
    return p


PICTURES = [farmhouse(), windmill(), lighthouse(), fox_wood(), harbour(), balloon(), castle(), village_fair()]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


def main():
    collection = []
    for picture in PICTURES:
        key = f"PaperCutApplications/Pictures/{picture.name}"
        zones = []
        for zone in picture.zones:
            pieces = []
            for index, piece in enumerate(zone["Pieces"]):
                text, (x0, y0, x1, y1) = piece["shape"]
                x0, y0, x1, y1 = math.floor(x0), math.floor(y0), math.ceil(x1), math.ceil(y1)
                layer = f"{zone['Name']}{index + 1}"
                write(os.path.join(ASSETS, picture.name, layer + ".svg"),
                      f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x0} {y0} {x1 - x0} {y1 - y0}" '
                      f'width="{x1 - x0}" height="{y1 - y0}"><g fill="#ffffff">{text}</g></svg>\n')
                entry = {"Layer": f"{key}/{layer}", "Step": piece["step"], "Rect": [x0, y0, x1 - x0, y1 - y0]}
                if piece["group"]:
                    entry["Group"] = piece["group"]
                else:
                    entry["Color"] = piece["colour"]
                if piece["rule"]:
                    entry["ShowOnRule"] = True
                pieces.append(entry)
            zones.append({"Name": zone["Name"], "Steps": zone["Steps"], "BuyPosition": zone["BuyPosition"],
                          "ColorGroups": zone["Groups"], "DependencyRules": zone["Rules"], "Pieces": pieces})
        description = {"Name": picture.name, "Sky": picture.sky, "StartSound": "PaperCutPictureStart",
                       "FinishSound": "PaperCutPictureFinish", "SkipAnimations": False, "Zones": zones}
        write(os.path.join(ASSETS, picture.name + ".json"), json.dumps(description, indent=1) + "\n")
        collection.append({"Name": picture.name, "Label": picture.label, "ResourcePath": key,
                           "ZonesPrices": {zone["Name"]: zone["Prices"] for zone in picture.zones},
                           "Rewards": picture.rewards})
    config = {"MinLevel": 13, "InitialApplicationPoints": 5, "PaperCutApplications": collection}
    write(os.path.join(HERE, "config", "PaperCutApplicationCollections.json"), json.dumps(config, indent=2) + "\n")
    for picture in collection:
        print(picture["Name"], sum(sum(p) for p in picture["ZonesPrices"].values()), len(picture["ZonesPrices"]))


if __name__ == "__main__":
    main()
