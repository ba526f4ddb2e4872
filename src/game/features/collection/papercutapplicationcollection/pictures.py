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
    p.piece(meadow, 1, join(hill(-100, 1100, 1000, 700)), group="grass")
    p.piece(meadow, 1, join(flower(150, 880, 14), flower(820, 900, 14), flower(700, 840, 12)), "#ffffff")
    house = p.zone("House", [2, 2], ["Application", "Application"], (500, 640))
    p.piece(house, 1, rect(330, 480, 340, 300, 8), "#f4a259")
    p.piece(house, 2, join(rect(465, 640, 70, 140, 30), rect(370, 540, 70, 70, 6), rect(560, 540, 70, 70, 6)), "#fff6e0")
    roof = p.zone("Roof", [2], ["Application"], (500, 360), rules=[rule(0, ["House"], 1)])
    p.piece(roof, 1, join(poly(300, 500, 500, 330, 700, 500), rect(600, 340, 40, 100)), "#d8574a")
    sun = p.zone("Sun", [3], ["Application"], (820, 200))
    p.piece(sun, 1, star(820, 180, 90), "#ffd95a")
    return p


def windmill():
    p = Picture("Windmill", "applicationWindmill", "#c8ecff",
                [{"Type": "Coins", "Amount": 150}, {"Type": "Shuffle", "Amount": 1}, {"Type": "InfinityLives", "Amount": 1800}])
    hills = p.zone("Hills", [2, 3], ["Application", "Application"], (200, 800))
    p.piece(hills, 1, hill(-200, 700, 1000, 640), "#7cc96a")
    p.piece(hills, 2, hill(400, 1200, 1000, 700), "#5fb35a")
    tulips = p.zone("Tulips", [2, 3], ["Application", "ColorSelection"], (750, 880),
                    [("tulip", colours("#ff7d70", "#ffd95a", "#c08cff"))])
    p.piece(tulips, 1, join(*[ellipse(80 + i * 95, 900 + (i % 2) * 30, 26, 34) for i in range(10)]), group="tulip")
    mill = p.zone("Mill", [2, 3, 2], ["Application", "ColorSelection", "Application"], (480, 560),
                  [("mill", colours("#f3d3a2", "#f7f0e1", "#e8a87c"))])
    p.piece(mill, 1, poly(400, 800, 440, 420, 560, 420, 600, 800), group="mill")
    p.piece(mill, 3, join(rect(475, 700, 50, 100, 24), circle(500, 520, 24)), "#6b4420")
    sails = p.zone("Sails", [3], ["Application"], (700, 330), rules=[rule(0, ["Mill"], 1)])
    p.piece(sails, 1, join(poly(500, 420, 480, 180, 520, 180), poly(500, 420, 740, 400, 740, 440),
                           poly(500, 420, 520, 660, 480, 660), poly(500, 420, 260, 440, 260, 400)), "#fff6e0")
    sky = p.zone("Sky", [2, 2], ["Application", "ColorSelection"], (180, 200), [("cloud", [{"Key": "0", "Color": PAPER}, {"Key": "a", "Color": "#ffffff"}])])
    p.piece(sky, 1, join(ellipse(200, 200, 110, 50), ellipse(260, 170, 70, 50), ellipse(780, 130, 90, 40)), group="cloud")
    return p


def lighthouse():
    p = Picture("Lighthouse", "applicationLighthouse", "#aee0fb",
                [{"Type": "Coins", "Amount": 200}, {"Type": "Magnet", "Amount": 1}])
    sea = p.zone("Sea", [2, 3], ["Application", "ColorSelection"], (250, 900), [("sea", colours("#5cc4ff", "#2b8fe6", "#4fd1c5"))])
    p.piece(sea, 1, rect(-10, 800, 1020, 210), group="sea")
    p.piece(sea, 2, join(*[ellipse(120 + i * 190, 840 + (i % 2) * 60, 60, 10) for i in range(5)]), "#ffffff")
    rocks = p.zone("Rocks", [3, 3], ["Application", "Application"], (760, 860))
    p.piece(rocks, 1, hill(380, 920, 880, 700), "#9a8b7a")
    p.piece(rocks, 2, join(ellipse(330, 860, 80, 40), ellipse(930, 870, 90, 45)), "#b8a896")
    tower = p.zone("Tower", [3, 3, 4], ["Application", "Application", "ColorSelection"], (500, 520),
                   [("stripes", colours("#e8443b", "#2b8fe6", "#4fb52c"))], [rule(0, ["Rocks"], 1)])
    p.piece(tower, 1, poly(560, 720, 590, 330, 710, 330, 740, 720), "#ffffff")
    p.piece(tower, 2, join(poly(568, 620, 575, 540, 725, 540, 732, 620), poly(582, 460, 586, 400, 714, 400, 718, 460)), group="stripes")
    lamp = p.zone("Lamp", [4], ["Application"], (650, 160), rules=[rule(0, ["Tower"], 2, auto=True)])
    p.piece(lamp, 0, join(rect(590, 250, 120, 80, 10), poly(570, 250, 650, 190, 730, 250)), "#6b4420", show_on_rule=True)
    p.piece(lamp, 1, join(circle(650, 290, 34), poly(650, 290, 980, 200, 980, 380)), "#ffd95a")
    gulls = p.zone("Gulls", [3], ["Application"], (200, 260))
    p.piece(gulls, 1, join(poly(150, 250, 200, 230, 250, 250, 200, 240), poly(300, 180, 340, 165, 380, 180, 340, 172)), "#6b4420")
    return p


def fox_wood():
    p = Picture("FoxWood", "applicationFoxWood", "#d9f2d0",
                [{"Type": "Coins", "Amount": 250}, {"Type": "Undo", "Amount": 2}, {"Type": "InfinityLives", "Amount": 3600}])
    ground = p.zone("Ground", [3, 3], ["Application", "Application"], (500, 900))
    p.piece(ground, 1, rect(-10, 800, 1020, 210), "#8fcf6a")
    p.piece(ground, 2, join(*[flower(100 + i * 200, 900, 12) for i in range(5)]), "#fff6e0")
    trees = p.zone("Trees", [3, 4, 3], ["Application", "ColorSelection", "Application"], (180, 520),
                   [("leaves", colours("#4fb52c", "#f0a030", "#d8574a"))])
    p.piece(trees, 1, join(circle(180, 420, 150), circle(820, 400, 160)), group="leaves")
    p.piece(trees, 3, join(rect(160, 540, 40, 270), rect(800, 530, 40, 280)), "#8a5a2b")
    bushes = p.zone("Bushes", [3], ["Application"], (500, 700), rules=[rule(1, ["Trees"], 2, paint=True)])
    p.piece(bushes, 1, join(circle(330, 780, 70), circle(680, 790, 80)), group="leaves")
    mushrooms = p.zone("Mushrooms", [3, 4], ["Application", "Application"], (820, 880))
    p.piece(mushrooms, 1, join(rect(720, 840, 20, 40), rect(880, 850, 20, 40)), "#fff6e0")
    p.piece(mushrooms, 2, join(ellipse(730, 840, 40, 24), ellipse(890, 850, 40, 24)), "#e8443b")
    fox = p.zone("Fox", [4, 5], ["Application", "Application"], (500, 520), rules=[rule(0, ["Trees", "Ground"], 1)])
    p.piece(fox, 1, join(ellipse(500, 720, 120, 70), poly(380, 700, 260, 640, 300, 760)), "#f08a3c")
    p.piece(fox, 2, join(circle(560, 620, 60), poly(520, 580, 530, 520, 560, 570), poly(570, 570, 600, 520, 610, 580), ellipse(290, 700, 30, 20)), "#f08a3c")
    moon = p.zone("Moon", [3], ["ColorSelection"], (820, 150), [("moon", colours("#fff3b0", "#ffd95a", "#ffffff"))])
    p.piece(moon, 0, circle(820, 150, 70), group="moon")
    return p


def harbour():
    p = Picture("Harbour", "applicationHarbour", "#bfe6fb",
                [{"Type": "Coins", "Amount": 300}, {"Type": "Magnet", "Amount": 1}, {"Type": "Shuffle", "Amount": 1}])
    water = p.zone("Water", [3, 4], ["Application", "ColorSelection"], (200, 900), [("water", colours("#5cc4ff", "#2b8fe6", "#4fd1c5"))])
    p.piece(water, 1, rect(-10, 760, 1020, 250), group="water")
    pier = p.zone("Pier", [4, 4], ["Application", "Application"], (760, 700))
    p.piece(pier, 1, rect(560, 700, 450, 50, 6), "#b07a44")
    p.piece(pier, 2, join(*[rect(590 + i * 90, 740, 22, 140) for i in range(5)]), "#8a5a2b")
    houses = p.zone("Houses", [4, 5, 4], ["Application", "ColorSelection", "Application"], (300, 460),
                    [("walls", colours("#ff7d70", "#ffd95a", "#8be04e"))])
    p.piece(houses, 1, join(rect(60, 480, 160, 280, 6), rect(240, 430, 160, 330, 6), rect(420, 500, 140, 260, 6)), group="walls")
    p.piece(houses, 3, join(poly(50, 490, 140, 400, 230, 490), poly(230, 440, 320, 350, 410, 440), poly(410, 510, 490, 430, 570, 510)), "#6b4420")
    boat = p.zone("Boat", [4, 4], ["Application", "Application"], (700, 520), rules=[rule(0, ["Water"], 1)])
    p.piece(boat, 1, poly(600, 780, 920, 780, 870, 860, 650, 860), "#e8443b")
    p.piece(boat, 2, join(rect(755, 560, 12, 220), poly(770, 570, 770, 760, 900, 760)), "#fff6e0")
    gulls = p.zone("Gulls", [4], ["Application"], (520, 200))
    p.piece(gulls, 1, join(poly(450, 200, 500, 180, 550, 200, 500, 190), poly(620, 140, 660, 125, 700, 140, 660, 132)), "#6b4420")
    sun = p.zone("Sun", [5], ["Application"], (850, 170), rules=[rule(0, ["Houses", "Boat"], 1)])
    p.piece(sun, 1, circle(850, 170, 80), "#ffd95a")
    return p


def balloon():
    p = Picture("Balloon", "applicationBalloon", "#cdeeff",
                [{"Type": "Coins", "Amount": 350}, {"Type": "Undo", "Amount": 2}, {"Type": "InfinityLives", "Amount": 3600}])
    hills = p.zone("Hills", [4, 5], ["Application", "ColorSelection"], (200, 880), [("hills", colours("#8be04e", "#5fb58a", "#c9d94e"))])
    p.piece(hills, 1, join(hill(-200, 600, 1000, 720), hill(300, 1200, 1000, 760)), group="hills")
    fields = p.zone("Fields", [4, 4], ["Application", "Application"], (760, 900))
    p.piece(fields, 1, poly(0, 900, 500, 860, 1000, 900, 1000, 1000, 0, 1000), "#f3d37a")
    p.piece(fields, 2, join(*[rect(60 + i * 180, 930, 100, 14, 7) for i in range(5)]), "#c46f10")
    envelope = p.zone("Envelope", [5, 5, 6], ["Application", "ColorSelection", "Application"], (500, 300),
                      [("envelope", colours("#ff7d70", "#5cc4ff", "#ffd95a"))])
    p.piece(envelope, 1, join(circle(500, 320, 170), poly(360, 410, 640, 410, 560, 520, 440, 520)), group="envelope")
    p.piece(envelope, 3, join(rect(490, 160, 20, 360), rect(400, 200, 20, 280, 10), rect(580, 200, 20, 280, 10)), "#fff6e0")
    basket = p.zone("Basket", [5], ["Application"], (700, 620), rules=[rule(0, ["Envelope"], 1)])
    p.piece(basket, 1, join(rect(450, 560, 100, 70, 10), rect(450, 520, 6, 40), rect(544, 520, 6, 40)), "#b07a44")
    birds = p.zone("Birds", [4], ["Application"], (200, 220))
    p.piece(birds, 1, join(poly(150, 220, 200, 200, 250, 220, 200, 210), poly(780, 260, 820, 245, 860, 260, 820, 252)), "#6b4420")
    clouds = p.zone("Clouds", [4, 4], ["Application", "Application"], (840, 140), rules=[rule(0, ["Hills", "Fields"], 1)])
    p.piece(clouds, 1, join(ellipse(180, 130, 100, 40), ellipse(240, 110, 60, 40)), "#ffffff")
    p.piece(clouds, 2, join(ellipse(820, 180, 110, 44), ellipse(870, 150, 60, 40)), "#ffffff")
    trees = p.zone("Trees", [5], ["Application"], (120, 700), rules=[rule(0, ["Hills"], 1)])
    p.piece(trees, 1, join(circle(100, 720, 50), rect(92, 740, 16, 60), circle(930, 760, 45), rect(922, 780, 16, 50)), "#4fb52c")
    return p


def castle():
    p = Picture("Castle", "applicationCastle", "#d8e8ff",
                [{"Type": "Coins", "Amount": 400}, {"Type": "Magnet", "Amount": 2}])
    hill_zone = p.zone("Hill", [5, 5], ["Application", "Application"], (180, 900))
    p.piece(hill_zone, 1, hill(-200, 1200, 1000, 700), "#7cc96a")
    p.piece(hill_zone, 2, join(*[flower(80 + i * 210, 920, 12) for i in range(5)]), "#ffd95a")
    walls = p.zone("Walls", [5, 6, 5], ["Application", "ColorSelection", "Application"], (500, 640),
                   [("stone", colours("#d9cbb4", "#c8b8e8", "#f3d3a2"))])
    p.piece(walls, 1, join(rect(260, 500, 480, 260, 4), *[rect(260 + i * 80, 470, 50, 40) for i in range(6)]), group="stone")
    p.piece(walls, 3, rect(450, 620, 100, 140, 50), "#6b4420")
    towers = p.zone("Towers", [6, 6], ["Application", "Application"], (160, 420), rules=[rule(0, ["Walls"], 1)])
    p.piece(towers, 1, join(rect(190, 380, 110, 380, 4), rect(700, 380, 110, 380, 4)), "#cdbfa8")
    p.piece(towers, 2, join(poly(180, 390, 245, 260, 310, 390), poly(690, 390, 755, 260, 820, 390)), "#5c6bc0")
    flags = p.zone("Flags", [5], ["Application"], (840, 220), rules=[rule(0, ["Towers"], 2, paint=False, auto=True)])
    p.piece(flags, 0, join(rect(243, 180, 6, 90), rect(753, 180, 6, 90)), "#6b4420", show_on_rule=True)
    p.piece(flags, 1, join(poly(249, 180, 310, 200, 249, 220), poly(759, 180, 820, 200, 759, 220)), "#e8443b")
    moat = p.zone("Moat", [5, 6], ["Application", "ColorSelection"], (500, 860), [("moat", colours("#5cc4ff", "#4fd1c5", "#2b8fe6"))])
    p.piece(moat, 1, ellipse(500, 800, 330, 40), group="moat")
    sun = p.zone("Sun", [6], ["Application"], (860, 120))
    p.piece(sun, 1, star(870, 120, 80), "#ffd95a")
    banners = p.zone("Banners", [6], ["Application"], (380, 560), rules=[rule(1, ["Walls"], 2, paint=True)])
    p.piece(banners, 1, join(rect(320, 540, 60, 100, 4), rect(620, 540, 60, 100, 4)), group="stone")
    return p


def village_fair():
    p = Picture("VillageFair", "applicationVillageFair", "#ffe9c7",
                [{"Type": "Coins", "Amount": 500}, {"Type": "Undo", "Amount": 2}, {"Type": "Shuffle", "Amount": 2}, {"Type": "InfinityLives", "Amount": 7200}])
    green = p.zone("Green", [5, 6], ["Application", "Application"], (200, 920))
    p.piece(green, 1, rect(-10, 780, 1020, 230), "#8be04e")
    p.piece(green, 2, join(*[flower(90 + i * 205, 930, 13) for i in range(5)]), "#fff6e0")
    tent = p.zone("Tent", [6, 6, 7], ["Application", "ColorSelection", "Application"], (500, 520),
                  [("tent", colours("#e8443b", "#5cc4ff", "#c08cff"))])
    p.piece(tent, 1, join(poly(300, 760, 360, 480, 640, 480, 700, 760), poly(330, 490, 500, 320, 670, 490)), group="tent")
    p.piece(tent, 3, join(poly(460, 760, 500, 600, 540, 760), rect(496, 260, 8, 70)), "#fff6e0")
    wheel = p.zone("Wheel", [6, 7], ["Application", "Application"], (840, 420), rules=[rule(0, ["Green"], 1)])
    p.piece(wheel, 1, join(circle(820, 420, 150), poly(820, 420, 740, 780, 900, 780)), "#ffffff")
    p.piece(wheel, 2, join(*[circle(820 + 150 * math.cos(a * math.pi / 4), 420 + 150 * math.sin(a * math.pi / 4), 24) for a in range(8)]), "#ffd95a")
    stalls = p.zone("Stalls", [6, 6], ["Application", "ColorSelection"], (160, 600), [("awning", colours("#ffd95a", "#8be04e", "#ff7d70"))])
    p.piece(stalls, 1, join(rect(60, 620, 180, 140, 6), rect(60, 580, 180, 40, 6)), group="awning")
    bunting = p.zone("Bunting", [6], ["Application"], (500, 200), rules=[rule(0, ["Tent", "Wheel"], 1)])
    p.piece(bunting, 1, join(*[poly(60 + i * 110, 180, 110 + i * 110, 180, 85 + i * 110, 240) for i in range(8)]), "#ff7d70")
    balloons = p.zone("Balloons", [7], ["Application"], (160, 320), rules=[rule(0, ["Stalls"], 2, auto=True)])
    p.piece(balloons, 0, join(rect(148, 420, 4, 160), rect(198, 400, 4, 180)), "#6b4420", show_on_rule=True)
    p.piece(balloons, 1, join(ellipse(150, 390, 40, 50), ellipse(200, 370, 40, 50)), "#c08cff")
    flags = p.zone("Flags", [6], ["Application"], (700, 260), rules=[rule(1, ["Tent"], 2, paint=True)])
    p.piece(flags, 1, join(poly(504, 260, 560, 280, 504, 300)), group="tent")
    sun = p.zone("Sun", [7], ["Application"], (880, 120))
    p.piece(sun, 1, circle(880, 120, 70), "#ffd95a")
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
